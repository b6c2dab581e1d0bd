"""Installs, starts and removes the Windows program with its installer under Wine, as a user
of a Spanish Windows does it, silently and page by page: into Program Files, found in the Start
menu, on the desktop and in Settings > Apps, over an older version and over itself, and gone
again after the uninstaller, with nothing left.
Usage: install.py INSTALLER OLDER_INSTALLER OLDER_VERSION VERSION ZIP_FOLDER SCRIPT SCREENSHOT_DIR
The prefix is the one WINEPREFIX names, fresh; ZIP_FOLDER is the unpacked zip, whose files the
installer must carry; the older installer also carries a file that the newer one does not.
SCRIPT is the NSIS script that CPack wrote for the installer; each page's picture goes to
SCREENSHOT_DIR."""
import filecmp
import glob
import os
import re
import struct
import subprocess
import sys

import pefile

import screen
from pages import Pages, titled
from screen import Failure, wait_for

PROGRAM_FOLDER = r"C:\Program Files\Bolmira"
PROGRAM = PROGRAM_FOLDER + r"\bolmira.exe"
START_MENU = r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs"
MENU_FOLDER = "Bolmira"
DESKTOP_SHORTCUT = r"C:\users\Public\Desktop\Bolmira.lnk"
# The Start menu folder's shortcuts, named in the language of the Windows they are installed on.
SHORTCUTS = {"es": ["Bolmira.lnk", "Desinstalar Bolmira.lnk"], "en": ["Bolmira.lnk", "Uninstall Bolmira.lnk"]}
# Wine takes the language of its Windows from the locale its programs start in.
SPANISH, ENGLISH = "es_ES.UTF-8", "en_US.UTF-8"
windows_locale = {"LC_ALL": SPANISH}
# Where the installer keeps the Start menu folder a user chose on its page, and reads it again.
MENU_FOLDER_KEY = r"HKLM\Software\Quenvex\Bolmira"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bolmira"
UNINSTALLER = "Desinstalar.exe"
OLDER_ONLY = "antiguo.txt"
MODE_TITLE = "Bolmira Quenvex"
README = "LEEME.txt"
WEB_SITE = "https://www.quenvex.com/"
# The first words of the game's terms, which the licence page shows.
TERMS = "All rights reserved by Quenvex"


def log(text):
    print(text, flush=True)


def check(condition, what):
    if not condition:
        raise Failure(what)
    log(f"ok: {what}")


def wine(*arguments):
    """Runs a Windows program and waits until it and everything it started have ended. Its
    messages in Spanish come in the console's code page; only their ASCII matters here."""
    run = subprocess.run(["wine", *arguments], capture_output=True, text=True, errors="replace", env=windows())
    subprocess.run(["wineserver", "-w"], check=True)
    return run


def windows():
    """The environment of a Windows program: this one, in the locale of the Windows."""
    return dict(os.environ, **windows_locale)


def unix(path):
    """Where a path on one of the prefix's drives lies, through the prefix's link for that
    drive, as winepath gives it, but without starting Wine, which a loaded machine can fail to
    start (winepath once ended with status 1 there)."""
    drive, colon, rest = path.partition(":")
    if not colon or len(drive) != 1:
        raise screen.Failure(f"{path!r} is no path on a drive")
    parts = [part for part in rest.split("\\") if part]
    return os.path.join(os.environ["WINEPREFIX"], "dosdevices", drive.lower() + ":", *parts)


def registry(key, types=False):
    """The values of a key as reg.exe lists them, by name, with their types as (type, value) when
    `types` is set; None when there is no such key."""
    run = wine("reg", "query", key)
    if run.returncode != 0:
        return None
    values = {}
    for line in run.stdout.splitlines():
        parts = line.strip().split("    ", 2)
        if len(parts) == 3 and parts[1].startswith("REG_"):
            values[parts[0]] = (parts[1], parts[2]) if types else parts[2]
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
    temp = unix(subprocess.run(["wine", "cmd", "/c", "echo %TEMP%"], capture_output=True, text=True,
                               env=windows()).stdout.strip())
    return {os.path.join(root, name) for root, dirs, names in os.walk(drive) if not root.startswith(temp)
            for name in dirs + names}


def shortcut_path(menu_folder=MENU_FOLDER, name="Bolmira.lnk"):
    return rf"{START_MENU}\{menu_folder}\{name}"


def installed_files(zip_folder, extra=()):
    """Checks that the program's folder holds the zip's files, each the zip's own but the readme,
    which is the installed copy's, and the uninstaller."""
    folder = unix(PROGRAM_FOLDER)
    installed = files(folder)
    expected = sorted(files(zip_folder) + [UNINSTALLER] + list(extra))
    check(installed == expected, f"{PROGRAM_FOLDER} holds the zip's files and the uninstaller: {installed}")
    same = [name for name in files(zip_folder) if name != README]
    _, mismatched, errors = filecmp.cmpfiles(zip_folder, folder, same, shallow=False)
    check(not mismatched and not errors, f"each installed file but {README} is the zip's own: {mismatched + errors or 'all'}")
    readme = open(os.path.join(folder, README), "rb").read()
    check(readme.startswith(b"\xef\xbb\xbf"), f"the installed {README} begins with UTF-8's byte-order mark: {readme[:3]!r}")
    text = " ".join(readme.decode("utf-8-sig").split())
    check("Desinstalar.exe" in text and "Configuración ▸ Aplicaciones" in text and "basta con borrar" not in text,
          f"the installed {README} tells to remove the game with Desinstalar.exe or in Settings > Apps")
    return folder


def apps_entry(version, folder):
    """Checks the program's entry in Settings > Apps, each value of the type Windows reads, and
    returns its values by name."""
    typed = registry(UNINSTALL_KEY, types=True)
    check(typed is not None, f"the uninstall key {UNINSTALL_KEY} is there")
    values = {name: value for name, (_, value) in typed.items()}
    types = {name: kind for name, (kind, _) in typed.items()}
    check(values.get("DisplayName") == "Bolmira" and values.get("Publisher") == "Quenvex"
          and values.get("DisplayVersion") == version,
          f"Windows lists Bolmira by Quenvex, version {version}: {values}")
    check(values.get("DisplayIcon") == PROGRAM, f"with the program's icon: {values.get('DisplayIcon')}")
    uninstaller = PROGRAM_FOLDER + "\\" + UNINSTALLER
    check(values.get("UninstallString") == f'"{uninstaller}"',
          f"and removes it with {uninstaller}: {values.get('UninstallString')}")
    check(values.get("InstallLocation") == PROGRAM_FOLDER, f"in its folder: {values.get('InstallLocation')}")
    check(values.get("URLInfoAbout") == WEB_SITE and values.get("HelpLink") == WEB_SITE,
          f"with the publisher's site for information and help: {values.get('URLInfoAbout')}, {values.get('HelpLink')}")
    numbers = {"EstimatedSize", "NoModify", "NoRepair"}
    check({name: types.get(name) for name in numbers} == dict.fromkeys(numbers, "REG_DWORD")
          and all(kind == "REG_SZ" for name, kind in types.items() if name not in numbers),
          f"the size and the two refusals are numbers, the rest text: {types}")
    check(values["NoModify"] == values["NoRepair"] == "0x1", f"nothing to modify or repair: {values}")
    size = sum(os.path.getsize(os.path.join(folder, name)) for name in files(folder)) / 1024
    estimated = int(values["EstimatedSize"], 16)
    check(abs(estimated - size) <= len(files(folder)), f"its size is that of its files, {size:.0f} KiB: {estimated} KiB")
    listed = wine("uninstaller", "--list").stdout.splitlines()
    check([line for line in listed if line.endswith("|||Bolmira")] == ["Bolmira|||Bolmira"],
          f"Wine's list of installed programs shows Bolmira once: {listed}")
    return values


def shortcuts(menu_folder, language, desktop=True):
    """Checks the Start menu folder's shortcuts, named in the language of the Windows, and the
    desktop's, when there is one."""
    folder = unix(rf"{START_MENU}\{menu_folder}")
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else None
    check(names == sorted(SHORTCUTS[language]), f"the Start menu folder {menu_folder} holds {SHORTCUTS[language]}: {names}")
    program, uninstaller = SHORTCUTS[language]
    targets = [shortcut(os.path.join(folder, name)) for name in (program, uninstaller)]
    check(targets[0] == (PROGRAM, PROGRAM_FOLDER), f"{program} starts {PROGRAM} in its folder: {targets[0]}")
    check(targets[1][0] == PROGRAM_FOLDER + "\\" + UNINSTALLER, f"{uninstaller} starts {UNINSTALLER}: {targets[1]}")
    on_desktop = os.path.isfile(unix(DESKTOP_SHORTCUT))
    check(on_desktop == desktop, f"the desktop {'holds' if desktop else 'has no'} {DESKTOP_SHORTCUT}")
    if desktop:
        target, working = shortcut(unix(DESKTOP_SHORTCUT))
        check(target == PROGRAM, f"the desktop's shortcut starts {PROGRAM}: {target!r}")


def install(installer, version, zip_folder, extra=(), menu_folder=MENU_FOLDER, language="es"):
    """Runs the installer silently, and checks its files, its entry and its shortcuts."""
    run = wine(installer, "/S")
    left = "" if run.returncode == 0 else \
        f", with {files(unix(PROGRAM_FOLDER))} installed, the key {registry(UNINSTALL_KEY)} and Wine's words {run.stderr!r}"
    check(run.returncode == 0, f"{os.path.basename(installer)} /S ends with status 0 ({run.returncode}){left}")
    folder = installed_files(zip_folder, extra)
    values = apps_entry(version, folder)
    shortcuts(menu_folder, language)
    return values


def starts_the_game():
    """Waits for the game's mode window, and closes the game."""
    mode = wait_for(lambda: next((w for w in screen.windows("bolmira.exe") if w.title == MODE_TITLE), None),
                    f'the mode window "{MODE_TITLE}"', 3 * screen.TIMEOUT)
    wine("taskkill", "/im", "bolmira.exe")
    return mode


def starts_from_shortcut():
    """Opens the Start menu's shortcut as a click does, waits for the mode window, and closes it."""
    subprocess.run(["wine", "start", "/unix", unix(shortcut_path())], check=True, env=windows())
    log(f"ok: the shortcut starts the game, which shows {starts_the_game()}")


def nothing_left(before):
    check(registry(UNINSTALL_KEY) is None, "the uninstall key is gone")
    left = sorted(drive_listing() - before)
    check(not left, f"no file, folder or shortcut is left on C: {left}")
    prefix = os.environ["WINEPREFIX"]
    for hive in ("system.reg", "user.reg"):
        text = open(os.path.join(prefix, hive), encoding="utf-8", errors="replace").read().lower()
        check("bolmira" not in text and "quenvex" not in text, f"the registry's {hive} names neither Bolmira nor Quenvex")


def uninstall(values, before):
    """Runs the uninstaller that the key names, silently, and checks that nothing is left."""
    run = wine(values["UninstallString"].strip('"'), "/S")
    check(run.returncode == 0, f"the uninstaller /S ends with status 0 ({run.returncode})")
    nothing_left(before)


def script_speaks_both_languages(script):
    """Checks the installer's own script: no English text of CPack's template is left in it, and
    each text that it shows is one of its language strings, given in English and in Spanish."""
    text = open(script, encoding="utf-8-sig").read()
    template = open(glob.glob("/usr/share/cmake-*/Modules/Internal/CPack/NSIS.template.in")[0], encoding="utf-8-sig").read()
    cpack = set(re.findall(r'^\s*(?:MessageBox \S+|DetailPrint|!insertmacro MUI_HEADER_TEXT)\s+(?:\\\n\s*)?"([^"$@]+)"', template, re.M))
    cpack |= {"Uninstall.lnk", "Do you want to uninstall the old version before installing the new one?", "Install Options"}
    check(len(cpack) >= 5 and not [words for words in cpack if words in text],
          f"none of the English texts of CPack's template is in the script: {sorted(cpack)}")
    shown = re.findall(r'^\s*(?:MessageBox \S+|DetailPrint|Section)\s+"([^"]*)"', text, re.M)
    shown += re.findall(r'CreateShortCut "[^"]*\\([^"\\]*)\.lnk"', text)
    literal = [words for words in shown if not re.fullmatch(r"\$\(\w+\)|-.*|Bolmira|Uninstall", words)]
    check(shown and not literal, f"each text that the script shows is a language string: {literal or shown}")
    strings = {language: set(re.findall(rf"^\s*LangString (\w+) \${{LANG_{language}}}", text, re.M))
               for language in ("ENGLISH", "SPANISH")}
    used = set(re.findall(r"\$\((\w+)\)", text))
    check(strings["ENGLISH"] == strings["SPANISH"] and used <= strings["SPANISH"] and "REINSTALL" in used,
          f"each language string used is given in English and in Spanish: {strings}, {sorted(used)}")
    branding = re.findall(r'^\s*BrandingText (.*)$', text, re.M)
    check(branding == ['"Quenvex"'], f"the bottom line of every page names the publisher, not NSIS: {branding}")


def version_resource(installer, version):
    """Checks what Explorer's Details tab shows of the setup program, in English and in Spanish:
    NSIS writes a version resource for each language, whose first translation names its table."""
    image = pefile.PE(installer)
    check(hasattr(image, "VS_FIXEDFILEINFO"), "the setup program has a version resource")
    major, minor, patch = (int(number) for number in version.split("."))
    fixed = image.VS_FIXEDFILEINFO[0]
    numbers = (major << 16 | minor, patch << 16)
    check((fixed.ProductVersionMS, fixed.ProductVersionLS) == numbers == (fixed.FileVersionMS, fixed.FileVersionLS),
          f"the setup program's version is {version}.0")
    (versions,) = [entry for entry in image.DIRECTORY_ENTRY_RESOURCE.entries if entry.id == pefile.RESOURCE_TYPE["RT_VERSION"]]
    tables, translations = {}, {}
    for (language, info) in zip(versions.directory.entries[0].directory.entries, image.FileInfo):
        for table in (block for item in info if item.Key == b"StringFileInfo" for block in item.StringTable):
            tables[table.LangID.decode().upper()] = {key.decode(): value.decode() for key, value in table.entries.items()}
        data = image.get_data(language.data.struct.OffsetToData, language.data.struct.Size)
        value = (data.index("Translation\0".encode("utf-16-le")) + 24 + 3) & ~3
        own, codepage = struct.unpack_from("<HH", data, value)
        translations[f"{language.id:04X}"] = f"{own:04X}{codepage:04X}"
    common = {"ProductName": "Bolmira", "CompanyName": "Quenvex", "LegalCopyright": "Copyright © 2026 Quenvex",
              "FileVersion": version, "ProductVersion": version}
    expected = {"040904E4": dict(common, FileDescription="Bolmira Setup"),
                "040A04E4": dict(common, FileDescription="Instalador de Bolmira")}
    check(tables == expected, f"the setup program names its product, publisher and version in English and Spanish: {tables}")
    check(translations == {"0409": "040904E4", "040A": "040A04E4"},
          f"and the resource of each language names its own table first: {translations}")


def start_uninstaller(pages, removal):
    """Starts the uninstaller by hand and waits for its window. The uninstaller first copies
    itself to the temporary folder and starts that copy; on a loaded machine Wine now and then
    fails to start it, and the uninstaller says "Error launching installer" in a box titled
    "NSIS Error", having changed nothing. The box is then closed and the uninstaller started
    once more, which the output says; a second failure fails the test."""
    for attempt in (1, 2):
        subprocess.Popen(["wine", PROGRAM_FOLDER + "\\" + UNINSTALLER], env=windows())
        shown = wait_for(lambda: titled(removal) or titled("NSIS Error"), f'the window "{removal}"')
        if shown.title == removal:
            return
        if attempt == 2:
            raise Failure("the uninstaller said \"Error launching installer\" the second time too")
        log("Wine did not start the uninstaller's copy of itself (NSIS Error: Error launching installer), "
            "so the box is closed and the uninstaller started once more")
        pages.press("Return")
        wait_for(lambda: titled("NSIS Error") is None, "the NSIS error box to close")
        subprocess.run(["wineserver", "-w"], check=True)


def by_hand(installer, version, zip_folder, shots, dpi, before):
    """Installs page by page at the dpi, as a user does it with the keyboard, with the default
    choices; starts the game from the last page; is asked to install the same version again and
    declines; then uninstalls page by page."""
    wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f")
    pages = Pages(shots, f"{dpi}dpi", screen.Input())
    setup, removal = "Instalación de Bolmira", "Desinstalación de Bolmira"
    subprocess.Popen(["wine", installer], env=windows())
    pages.page(setup, "bienvenida", "Bienvenido al Asistente de Instalación de Bolmira")
    pages.press("Return")
    text = pages.page(setup, "licencia", "Acuerdo de licencia")
    check(screen.contains(text, TERMS) and "cpack" not in text.lower() and not screen.contains(text, "No license provided"),
          f"the licence page shows the game's terms, not CPack's placeholder: {text!r}")
    pages.press("Return")
    text = pages.page(setup, "componentes", "Selección de componentes")
    check(screen.contains(text, "Acceso directo en el escritorio"), f"the components page offers a desktop shortcut: {text!r}")
    pages.press("Return")
    pages.page(setup, "carpeta", "Elegir lugar de instalación")
    pages.press("Return")
    pages.page(setup, "menu-inicio", "Elegir Carpeta del Menú Inicio")
    pages.press("Return")
    pages.page(setup, "instalado", "Instalación Completada", 3 * screen.TIMEOUT)
    pages.press("Return")
    pages.page(setup, "final", "Completando el Asistente de Instalación de Bolmira")
    pages.press("Return")
    log(f"ok: the last page starts the game, which shows {starts_the_game()}")
    subprocess.run(["wineserver", "-w"], check=True)
    folder = installed_files(zip_folder)
    apps_entry(version, folder)
    shortcuts(MENU_FOLDER, "es")

    again = subprocess.Popen(["wine", installer], env=windows())
    text = pages.page(setup, "otra-vez", "ya está instalado", pictures=False)
    check(screen.contains(text, f"Bolmira {version} ya está instalado") and screen.contains(text, "instalarlo de nuevo"),
          f"installing the same version again asks, in Spanish, whether to install it again over itself: {text!r}")
    pages.press("Tab")
    pages.press("Return")
    wait_for(lambda: again.poll() is not None, "the installer to end when the user declines")
    subprocess.run(["wineserver", "-w"], check=True)
    installed_files(zip_folder)

    start_uninstaller(pages, removal)
    pages.page(removal, "desinstalar", "Desinstalar Bolmira")
    pages.press("Return")
    pages.page(removal, "desinstalado", "Desinstalación Completada", 3 * screen.TIMEOUT)
    pages.press("Return")
    wait_for(lambda: titled(removal) is None, "the uninstaller's window to close")
    subprocess.run(["wineserver", "-w"], check=True)
    nothing_left(before)


def main():
    installer, older, older_version, version, zip_folder, script, shots = sys.argv[1:]
    before = drive_listing()

    log("-- the installer's script and the setup program's version resource")
    script_speaks_both_languages(script)
    version_resource(installer, version)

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

    log("-- on an English Windows")
    windows_locale["LC_ALL"] = ENGLISH
    values = install(installer, version, zip_folder, language="en")
    uninstall(values, before)
    windows_locale["LC_ALL"] = SPANISH

    for dpi in (96, 144):
        log(f"-- page by page on a Spanish Windows at {dpi} dpi")
        by_hand(installer, version, zip_folder, shots, dpi, before)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        shot = os.path.join(sys.argv[7], "failure.png")
        screen.screenshot().save(shot)
        print(f"FAIL: {failure} (the screen is in {shot})", flush=True)
        sys.exit(1)
