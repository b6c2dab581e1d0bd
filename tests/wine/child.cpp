// Started by the launcher test: leaves its argument count and command line in ran.txt beside
// itself, and on a second line how it was asked to show its window.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char **)
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string report(self, length);
    report.replace(report.find_last_of('\\') + 1, std::string::npos, "ran.txt");
    if (FILE *file = std::fopen(report.c_str(), "w")) {
        STARTUPINFOA startup{};
        GetStartupInfoA(&startup);
        const int show = startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : -1;
        std::fprintf(file, "%d %s\nshow %d\n", argc, GetCommandLineA(), show);
        std::fclose(file);
    }
    return 0;
}
