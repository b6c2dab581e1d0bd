// Loads the UI Automation probe into the running Windows program and passes requests to it:
// waits for a visible window titled TITLE, loads PROBE (uiaprobe.dll) into that window's
// process by a thread of its own that calls LoadLibraryW, then sends each line of its standard
// input to the probe and writes each answer, one line, to its standard output.
// Usage: uiainject.exe PROBE TITLE
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

constexpr DWORD waitLimit = 60000;
constexpr DWORD pollInterval = 50;

int fail(const char *what)
{
    std::fprintf(stderr, "uiainject: %s (error %lu)\n", what, GetLastError());
    return 1;
}

HWND waitForWindow(const wchar_t *title)
{
    for (DWORD waited = 0; waited < waitLimit; waited += pollInterval) {
        HWND window = FindWindowW(nullptr, title);
        if (window && IsWindowVisible(window))
            return window;
        Sleep(pollInterval);
    }
    return nullptr;
}

bool load(DWORD process, const wchar_t *library)
{
    HANDLE target = OpenProcess(PROCESS_ALL_ACCESS, FALSE, process);
    if (!target)
        return false;
    const SIZE_T size = (std::wcslen(library) + 1) * sizeof(wchar_t);
    void *path = VirtualAllocEx(target, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    bool loaded = false;
    if (path && WriteProcessMemory(target, path, library, size, nullptr)) {
        // kernel32 lies at the same address in every process of a session.
        auto *loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
                reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
        if (HANDLE thread = CreateRemoteThread(target, nullptr, 0, loadLibrary, path, 0, nullptr)) {
            WaitForSingleObject(thread, waitLimit);
            DWORD module = 0;
            loaded = GetExitCodeThread(thread, &module) && module != 0;
            CloseHandle(thread);
        }
    }
    CloseHandle(target);
    return loaded;
}

HANDLE connect(DWORD process)
{
    const std::wstring name = L"\\\\.\\pipe\\bolmira-uia-" + std::to_wstring(process);
    for (DWORD waited = 0; waited < waitLimit; waited += pollInterval) {
        HANDLE pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            return pipe;
        Sleep(pollInterval);
    }
    return INVALID_HANDLE_VALUE;
}

// Sends `request` and copies the answer, up to its end of line, to the standard output.
bool relay(HANDLE pipe, const std::string &request)
{
    DWORD count = 0;
    if (!WriteFile(pipe, request.data(), static_cast<DWORD>(request.size()), &count, nullptr))
        return false;
    char c;
    while (ReadFile(pipe, &c, 1, &count, nullptr) && count == 1) {
        std::fputc(c, stdout);
        if (c == '\n') {
            std::fflush(stdout);
            return true;
        }
    }
    return false;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        return fail("usage: uiainject.exe PROBE TITLE");
    wchar_t probe[MAX_PATH];
    if (!GetFullPathNameW(argv[1], MAX_PATH, probe, nullptr))
        return fail("no such probe");
    HWND window = waitForWindow(argv[2]);
    if (!window)
        return fail("no window with that title");
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (!load(process, probe))
        return fail("the probe did not load");
    HANDLE pipe = connect(process);
    if (pipe == INVALID_HANDLE_VALUE)
        return fail("the probe does not answer");
    char line[4096];
    while (std::fgets(line, sizeof line, stdin)) {
        if (!relay(pipe, line))
            return fail("the probe stopped answering");
    }
    CloseHandle(pipe);
    return 0;
}
