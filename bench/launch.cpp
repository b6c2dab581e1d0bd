// Runs a program and reports how much memory it held at its peak.
//
// usage: launch PROGRAM [ARGS...]
// The child gets BOLMIRA_BENCH_START_NS, the CLOCK_MONOTONIC time taken just before it is
// executed, so that it can tell how long it took from its start to some moment of its own.
// Once the child has ended, "peak_rss_kib N" is printed; the exit status is the child's.

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const pid_t child = fork();
    if (child == 0) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
        setenv("BOLMIRA_BENCH_START_NS", std::to_string(ns).c_str(), 1);
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) < 0) {
        std::perror("launch");
        return 2;
    }
    std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
