"""Installs, starts and removes the Windows program with its installer under Wine, as a user
does it silently: into Program Files, found in the Start menu and in the list of installed
programs, over an older version, and gone again after the uninstaller, with nothing left.
Usage: install.py INSTALLER OLDER_INSTALLER OLDER_VERSION VERSION ZIP_FOLDER
The prefix is the one WINEPREFIX names, fresh; ZIP_FOLDER is the unpacked zip, whose files the
installer must carry; the older installer also carries a file that the newer one does not."""
import filecmp
import os
import struct
import subprocess
import sys

import screen
from screen import Failure, wait_for

PROGRAM_FOLDER = r"C:\Program Files\Bolmira"
PROGRAM = PROGRAM_FOLDER + r"\bolmira.exe"
START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
MENU_FOLDER = "Bolmira"
# Where the installer keeps the Start menu folder a user chose on its page, and reads it again.
MENU_FOLDER_KEY = r"HKLM\Software\Quenvex\Bolmira"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bolmira"
UNINSTALLER = "Desinstalar.exe"
OLDER_ONLY = "antiguo.txt"
MODE_TITLE = "Bolmira Quenvex"


def log(text):
    print(text, flush=True)


def check(condition, what):
    if not condition:
        raise Failure(what)
    log(f"ok: {what}")


def wine(*arguments):
    """Runs a Windows program and waits until it and everything it started have ended."""
    run = subprocess.run(["wine", *arguments], capture_output=True, text=True)
    subprocess.run(["wineserver", "-w"], check=True)
    return run


def unix(path):
    return subprocess.run(["winepath", "-u", path], capture_output=True, text=True, check=True).stdout.strip()


def registry(key):
    """The values of a key as reg.exe lists them, by name; None when there is no such key."""
    run = wine("reg", "query", key)
    if run.returncode != 0:
        return None
    values = {}
    for line in run.stdout.splitlines():
        parts = line.strip().split("    ", 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = parts[2]
    return values


def shortcut(path):
    """The target and the working folder that a shell link (.lnk) file holds."""
    data = open(path, "rb").read()
    header_size, flags = struct.unpack_from("<I", data, 0)[0], struct.unpack_from("<I", data, 0x14)[0]
    if header_size != 0x4C:
        raise Failure(f"{path} is not a shell link")
    offset = header_size
    if flags & 0x1:  # a target ID list
        offset += 2 + struct.unpack_from("<H", data, offset)[0]
    target = None
    if flags & 0x2:  # link info, with the local path of the target
        info = data[offset:]
        size, _, info_flags, _, base, _, suffix = struct.unpack_from("<7I", info)

        def text(at):
            return info[at:info.index(b"\0", at)].decode("cp1252")
        if info_flags & 0x1:
            target = text(base) + text(suffix)
        offset += size
    unicode = flags & 0x80
    strings = {}
    for flag, name in ((0x4, "name"), (0x8, "relative path"), (0x10, "working folder"), (0x20, "arguments"),
                       (0x40, "icon")):
        if flags & flag:
            count = struct.unpack_from("<H", data, offset)[0]
            width = 2 if unicode else 1
            raw = data[offset + 2:offset + 2 + count * width]
            # Wine counts the terminating null among the characters.
            strings[name] = raw.decode("utf-16-le" if unicode else "cp1252").rstrip("\0")
            offset += 2 + count * width
    return target, strings.get("working folder")


def files(folder):
    """The files under a folder, as paths relative to it."""
    return sorted(os.path.relpath(os.path.join(root, name), folder)
                  for root, _, names in os.walk(folder) for name in names)


def drive_listing():
    """Every path on the prefix's C: drive but the user's temporary folder, where an uninstaller
    runs from a copy of itself that Windows removes at its next start."""
    drive = unix("C:\\")
    temp = unix(subprocess.run(["wine", "cmd", "/c", "echo %TEMP%"], capture_output=True, text=True).stdout.strip())
    return {os.path.join(root, name) for root, dirs, names in os.walk(drive) if not root.startswith(temp)
            for name in dirs + names}


def shortcut_path(menu_folder=MENU_FOLDER):
    return rf"{START_MENU}\{menu_folder}\Bolmira.lnk"


def install(installer, version, zip_folder, extra=(), menu_folder=MENU_FOLDER):
    """Runs the installer silently, and checks its files, its key and its shortcut."""
    run = wine(installer, "/S")
    folder = unix(PROGRAM_FOLDER)
    installed = files(folder)
    left = "" if run.returncode == 0 else \
        f", with {installed} installed, the key {registry(UNINSTALL_KEY)} and Wine's words {run.stderr!r}"
    check(run.returncode == 0, f"{os.path.basename(installer)} /S ends with status 0 ({run.returncode}){left}")
    expected = sorted(files(zip_folder) + [UNINSTALLER] + list(extra))
    check(installed == expected, f"{PROGRAM_FOLDER} holds the zip's files and the uninstaller: {installed}")
    _, mismatched, errors = filecmp.cmpfiles(zip_folder, folder, files(zip_folder), shallow=False)
    check(not mismatched and not errors, f"each installed file is the zip's own: {mismatched + errors or 'all'}")

    values = registry(UNINSTALL_KEY)
    check(values is not None, f"the uninstall key {UNINSTALL_KEY} is there")
    check(values.get("DisplayName") == "Bolmira" and values.get("Publisher") == "Quenvex"
          and values.get("DisplayVersion") == version,
          f"Windows lists Bolmira by Quenvex, version {version}: {values}")
    check(values.get("DisplayIcon") == PROGRAM, f"with the program's icon: {values.get('DisplayIcon')}")
    uninstaller = PROGRAM_FOLDER + "\\" + UNINSTALLER
    check(values.get("UninstallString") == f'"{uninstaller}"',
          f"and removes it with {uninstaller}: {values.get('UninstallString')}")
    listed = wine("uninstaller", "--list").stdout.splitlines()
    check([line for line in listed if line.endswith("|||Bolmira")] == ["Bolmira|||Bolmira"],
          f"Wine's list of installed programs shows Bolmira once: {listed}")

    link = shortcut_path(menu_folder)
    check(os.path.isfile(unix(link)), f"the Start menu holds {link}")
    target, working = shortcut(unix(link))
    check(target == PROGRAM and working == PROGRAM_FOLDER,
          f"the Start menu's shortcut starts {PROGRAM} in its folder: {target!r} in {working!r}")
    return values


def starts_from_shortcut():
    """Opens the Start menu's shortcut as a click does, waits for the mode window, and closes it."""
    subprocess.run(["wine", "start", "/unix", unix(shortcut_path())], check=True)
    mode = wait_for(lambda: next((w for w in screen.windows("bolmira.exe") if w.title == MODE_TITLE), None),
                    f'the mode window "{MODE_TITLE}"', 3 * screen.TIMEOUT)
    log(f"ok: the shortcut starts the game, which shows {mode}")
    wine("taskkill", "/im", "bolmira.exe")


def uninstall(values, before):
    """Runs the uninstaller that the key names, silently, and checks that nothing is left."""
    run = wine(values["UninstallString"].strip('"'), "/S")
    check(run.returncode == 0, f"the uninstaller /S ends with status 0 ({run.returncode})")
    check(registry(UNINSTALL_KEY) is None, "the uninstall key is gone")
    left = sorted(drive_listing() - before)
    check(not left, f"no file, folder or shortcut is left on C: {left}")
    prefix = os.environ["WINEPREFIX"]
    for hive in ("system.reg", "user.reg"):
        text = open(os.path.join(prefix, hive), encoding="utf-8", errors="replace").read().lower()
        check("bolmira" not in text and "quenvex" not in text, f"the registry's {hive} names neither Bolmira nor Quenvex")


def main():
    installer, older, older_version, version, zip_folder = sys.argv[1:]
    before = drive_listing()

    log("-- a silent install into a fresh prefix, then the same version over it")
    install(installer, version, zip_folder)
    values = install(installer, version, zip_folder)
    starts_from_shortcut()
    uninstall(values, before)

    log(f"-- version {older_version}, then this version over it")
    install(older, older_version, zip_folder, [OLDER_ONLY])
    values = install(installer, version, zip_folder)
    uninstall(values, before)

    log("-- into another Start menu folder, as a user may choose on the installer's page")
    wine("reg", "add", MENU_FOLDER_KEY, "/v", "Start Menu Folder", "/d", "Juegos", "/f")
    values = install(installer, version, zip_folder, menu_folder="Juegos")
    uninstall(values, before)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        sys.exit(1)
