// Started by the launcher test: leaves its argument count and command line in ran.txt beside itself.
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
        std::fprintf(file, "%d %s\n", argc, GetCommandLineA());
        std::fclose(file);
    }
    return 0;
}
