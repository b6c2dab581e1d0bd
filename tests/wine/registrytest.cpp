// Runs under Wine: the registry store, the file test and the launcher against the real system.
// The values below "HKLM\Software\Bolmira Prueba\Con espacios" are written by run.sh.
#include "platform/keyvalue.h"
#include "platform/nativelauncher.h"
#include "platform/registrystore.h"

#include <windows.h>
#include <sddl.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {

// Relative to store::localMachine, which read and checkRaw pass beside it, so it names no root
// key. The blanks in it put such names to the test as well.
const std::string testKey = R"(Software\Bolmira Prueba\Con espacios)";
int passed = 0;
int failed = 0;

// Records one outcome and goes on, so a failure does not keep later checks from running; main
// turns the failure count into the exit code.
void check(bool ok, const std::string &what)
{
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    ++(ok ? passed : failed);
}

struct Read
{
    bool found;
    std::string keyVal;
};

// Reads as the about window does, with `held` as the text on entry.
Read read(const std::string &keyName, const std::string &valueName, std::string held = "held")
{
    RegistryStore registry;
    std::string keyVal = std::move(held);
    const bool found = readKeyValue(registry, store::localMachine, keyName, valueName, keyVal);
    return {found, keyVal};
}

// The value's type and byte count as the registry reports them into the about window's buffer.
void checkRaw(const std::string &valueName, std::uint32_t type, std::uint32_t size)
{
    RegistryStore registry;
    SystemStore::Key key{};
    unsigned char buffer[keyValueBufferSize] = {};
    std::uint32_t gotSize = keyValueBufferSize;
    std::uint32_t gotType = 0;
    const bool read = registry.openKey(store::localMachine, testKey, store::readAccess, key)
            && registry.queryValue(key, valueName, buffer, gotSize, gotType);
    registry.closeKey(key);
    check(read && gotType == type && gotSize == size,
          valueName + " is type " + std::to_string(type) + " of " + std::to_string(size) + " bytes (got "
                  + std::to_string(gotType) + ", " + std::to_string(gotSize) + ")");
}

// Keeps the trailing backslash, so callers append names directly: C:\t\a.exe gives C:\t\. The
// working directory plays no part.
std::string folderOfThisProgram()
{
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    const std::string path(self, length);
    return path.substr(0, path.find_last_of('\\') + 1);
}

void checkValues()
{
    // Four bytes are "abc" and its terminator, which must not reach the text.
    checkRaw("Texto", store::typeString, 4);
    const Read text = read(testKey, "Texto");
    check(text.found && text.keyVal == "abc", "a string loses its terminator");

    checkRaw("Numero", store::typeNumber, 4);
    const Read number = read(testKey, "Numero", "");
    check(number.found && number.keyVal == "&h000105", "a 32-bit number reads as &h000105: " + number.keyVal);

    // The one byte is the terminator alone. The value still counts as found, and "held" must give
    // way to empty text.
    checkRaw("Vacio", store::typeString, 1);
    const Read empty = read(testKey, "Vacio");
    check(empty.found && empty.keyVal.empty(), "an empty string is empty text");

    const Read fits = read(testKey, "Justo");
    check(fits.found && fits.keyVal == std::string(1023, 'j'), "a string of 1024 bytes with its terminator fits");

    // Too long a value is not cut to fit: the read fails and clears the text held on entry.
    const Read tooLong = read(testKey, "Largo");
    check(!tooLong.found && tooLong.keyVal.empty(), "a value longer than 1024 bytes counts as missing");

    // Found is true here although no text was delivered, so the result alone does not tell a
    // caller that the text was set.
    const Read binary = read(testKey, "Binario");
    check(binary.found && binary.keyVal == "held", "a value of another type leaves the text as it was");

    // Shows first that the value exists with no bytes, so the exception below cannot come from a
    // missing value.
    checkRaw("Nada", store::typeBinary, 0);
    try {
        read(testKey, "Nada");
        check(false, "a value of no bytes throws");
    } catch (const std::invalid_argument &) {
        check(true, "a value of no bytes throws");
    }

    const Read missingValue = read(testKey, "Falta");
    check(!missingValue.found && missingValue.keyVal.empty(), "a missing value is not found");
    const Read missingKey = read(R"(Software\Bolmira Prueba\No existe)", "Texto");
    check(!missingKey.found && missingKey.keyVal.empty(), "a missing key is not found");
}

void checkFiles()
{
    const std::string folder = folderOfThisProgram() + "archivos\\";
    // On a repeated run the folders already exist; the call then fails, which is ignored.
    CreateDirectoryA(folder.c_str(), nullptr);
    CreateDirectoryA((folder + "carpeta").c_str(), nullptr);
    for (const char *name : {"normal.exe", "oculto.exe", "sistema.exe"}) {
        // The temporary stream closes at the end of the statement, so each file is on disk before
        // its attributes are set.
        std::ofstream((folder + name).c_str()) << "x";
    }
    SetFileAttributesA((folder + "oculto.exe").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesA((folder + "sistema.exe").c_str(), FILE_ATTRIBUTE_SYSTEM);

    const NativeLauncher launcher;
    check(launcher.isOrdinaryFile(folder + "normal.exe"), "a plain file is an ordinary file");
    check(!launcher.isOrdinaryFile(folder + "falta.exe"), "a missing file is not");
    check(!launcher.isOrdinaryFile(folder + "carpeta"), "a folder is not");
    check(!launcher.isOrdinaryFile(folder + "oculto.exe"), "a hidden file is not");
    check(!launcher.isOrdinaryFile(folder + "sistema.exe"), "a system file is not");
}

void checkStart()
{
    const std::string folder = folderOfThisProgram() + "con espacios\\";
    NativeLauncher launcher;
    check(!launcher.start(folder + "falta.exe"), "a missing program is refused");
    check(!launcher.start(""), "an empty path is refused");
    check(launcher.start(folder + "child.exe"), "a program in a folder with blanks starts");

    // The child writes its report at once; this only waits for it, for at most half a minute.
    std::string report;
    for (int tries = 0; tries < 300 && report.empty(); ++tries) {
        Sleep(100);
        std::ifstream file((folder + "ran.txt").c_str());
        std::getline(file, report);
    }
    check(report.rfind("1 \"" + folder + "child.exe\"", 0) == 0, "it runs with no arguments: " + report);
    // The report's second line, below the command line.
    std::ifstream file((folder + "ran.txt").c_str());
    std::string commandLine, show;
    std::getline(file, commandLine);
    std::getline(file, show);
    check(show == "show " + std::to_string(SW_SHOWNORMAL), "its window is asked to show as usual: " + show);
}

// A user who is no administrator may read the machine's keys but not write them: the store
// opens a key that grants reading alone.
void checkReadOnlyKey()
{
    const std::string path = R"(Software\Bolmira Prueba\Solo lectura)";
    HKEY created = nullptr;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KR;;;WD)", SDDL_REVISION_1, &readOnly, nullptr);
    RegSetKeySecurity(created, DACL_SECURITY_INFORMATION, readOnly);
    LocalFree(readOnly);
    RegCloseKey(created);

    HKEY writable = nullptr;
    const bool writeRefused =
            RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_WRITE, &writable) == ERROR_ACCESS_DENIED;
    check(writeRefused, "the key refuses writing");
    if (!writeRefused)
        RegCloseKey(writable);

    RegistryStore registry;
    SystemStore::Key key{};
    const bool opened = registry.openKey(store::localMachine, path, store::readAccess, key);
    if (opened)
        registry.closeKey(key);
    check(opened, "the store opens a key that grants reading alone");
}

} // namespace

int main()
{
    checkValues();
    checkReadOnlyKey();
    checkFiles();
    checkStart();
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
