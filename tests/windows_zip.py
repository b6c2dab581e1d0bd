"""Reads the Windows zip as a Windows user meets it: the program's manifest and version resource
as Explorer shows them, the program files without COFF symbol tables, and the readme, the terms
and the notice of the third-party parts beside them.
Usage: windows_zip.py ZIP"""
import os
import re
import sys
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

import pefile

ZIP = sys.argv.pop(1)
# The zip unpacks to one folder of its own name.
FOLDER = os.path.basename(ZIP).removesuffix(".zip") + "/"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
RT_MANIFEST = 24
VOS_NT_WINDOWS32 = 0x40004
VFT_APP = 1
DETAILS = {
    "CompanyName": "Quenvex",
    "FileDescription": "Bolmira",
    "FileVersion": "1.03.0004",
    "InternalName": "bolmira",
    "LegalCopyright": "Copyright © 2026 Quenvex",
    "OriginalFilename": "bolmira.exe",
    "ProductName": "Bolmira",
    "ProductVersion": "1.03.0004",
}


class WindowsZip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(ZIP) as archive:
            cls.files = {
                info.filename[len(FOLDER):]: archive.read(info)
                for info in archive.infolist() if not info.is_dir()
            }
            cls.outside = [name for name in archive.namelist() if not name.startswith(FOLDER)]
        cls.program = pefile.PE(data=cls.files["bolmira.exe"])

    def text(self, name):
        return self.files[name].decode("utf-8").replace("\r\n", "\n")

    def program_files(self):
        return [name for name in self.files if name.endswith((".dll", ".exe"))]

    def test_everything_unpacks_into_one_folder(self):
        self.assertEqual(self.outside, [])
        self.assertIn("bolmira.exe", self.files)

    def test_manifest_names_windows_10_and_per_monitor_awareness(self):
        manifests = [entry for entry in self.program.DIRECTORY_ENTRY_RESOURCE.entries if entry.id == RT_MANIFEST]
        self.assertEqual(len(manifests), 1)
        (name,) = manifests[0].directory.entries
        self.assertEqual(name.id, 1, "the manifest a process reads at its creation")
        (language,) = name.directory.entries
        data = language.data.struct
        root = ElementTree.fromstring(self.program.get_data(data.OffsetToData, data.Size))
        systems = [element.get("Id") for element in root.iter("{urn:schemas-microsoft-com:compatibility.v1}supportedOS")]
        self.assertEqual(systems, [WINDOWS_10_AND_11])
        settings = {element.tag.split("}")[1]: element.text for element in root.iter()
                    if element.tag.endswith(("}dpiAware", "}dpiAwareness"))}
        self.assertEqual(settings, {"dpiAware": "true/pm", "dpiAwareness": "PerMonitorV2"})

    def test_version_resource_as_the_details_tab_shows_it(self):
        fixed = self.program.VS_FIXEDFILEINFO[0]
        self.assertEqual(fixed.FileOS, VOS_NT_WINDOWS32)
        self.assertEqual(fixed.FileType, VFT_APP)
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x10003, 0x40000))
        strings, tables, translations = {}, [], []
        for info in self.program.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    tables.append(table.LangID.decode().upper())
                    strings.update({key.decode(): value.decode() for key, value in table.entries.items()})
            if info.Key == b"VarFileInfo":
                for var in info.Var:
                    language, codepage = var.entry[b"Translation"].split()
                    translations.append(f"{int(language, 16):04X}{int(codepage, 16):04X}")
        self.assertEqual(strings, DETAILS)
        # Explorer shows the strings of the table that the translation names, and none without it.
        self.assertEqual(tables, translations)

    def test_no_program_file_keeps_a_symbol_table(self):
        # Section names longer than eight characters (Qt's .qtversion, .qtmetadata) live in the
        # string table after the symbols, so with no symbols only that table may follow.
        for name in self.program_files():
            with self.subTest(name):
                image = pefile.PE(data=self.files[name], fast_load=True)
                header = image.FILE_HEADER
                self.assertEqual(header.NumberOfSymbols, 0)
                table = self.files[name][header.PointerToSymbolTable:] if header.PointerToSymbolTable else b""
                long_names = sorted(section.Name.rstrip(b"\0") for section in image.sections
                                    if section.Name.startswith(b"/"))
                if not long_names:
                    self.assertEqual(table, b"")
                    continue
                self.assertEqual(int.from_bytes(table[:4], "little"), len(table))
                self.assertEqual(sorted(self.string_offsets(table)), long_names)

    @staticmethod
    def string_offsets(table):
        """the offsets of a COFF string table's strings, as a section header names one ("/4")"""
        offsets, offset = [], 4
        for string in table[4:].split(b"\0")[:-1]:
            offsets.append(b"/%d" % offset)
            offset += len(string) + 1
        return offsets

    def test_notice_names_every_library_and_its_licence_texts_are_shipped(self):
        notice = self.text("THIRD-PARTY-NOTICES.txt")
        for name in self.program_files():
            if name != "bolmira.exe":
                with self.subTest(name):
                    self.assertIn(name.replace("/", "\\"), notice)
        shipped = {name.replace("/", "\\") for name in self.files if name.startswith("licenses/")}
        self.assertEqual(set(re.findall(r"licenses\\[\w.-]+\.txt", notice)), shipped)

    def test_licence_texts_are_whole(self):
        for shipped, debian in [("LGPL-3.txt", "LGPL-3"), ("GPL-3.txt", "GPL-3")]:
            with self.subTest(shipped):
                with open("/usr/share/common-licenses/" + debian, "rb") as text:
                    self.assertEqual(self.files["licenses/" + shipped], text.read())
        exception = self.text("licenses/GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt")
        self.assertTrue(exception.startswith("GCC RUNTIME LIBRARY EXCEPTION\n\nVersion 3.1,"))
        self.assertTrue(exception.endswith("unaffected by the copyleft\nrequirements of the license of GCC.\n"))
        winpthreads = self.text("licenses/winpthreads.txt")
        # Each licence that the library's files are under, followed by its text.
        for license in ["expat", "BSD-3-clause-Lockless", "BSD-3-clause", "public-domain"]:
            with self.subTest(license):
                self.assertRegex(winpthreads, re.compile(rf"^License: {re.escape(license)}\n ", re.M))
        self.assertNotIn("tests_pthread", winpthreads)

    def test_texts_written_for_the_zip_end_every_line_as_windows_does(self):
        for name in ["LEEME.txt", "copyright.txt", "THIRD-PARTY-NOTICES.txt"]:
            with self.subTest(name):
                lines = self.files[name].split(b"\n")[:-1]
                self.assertEqual([number for number, line in enumerate(lines, 1) if not line.endswith(b"\r")], [])

    def test_copyright_keeps_the_games_terms_and_points_to_the_notice(self):
        terms = self.text("copyright.txt")
        self.assertIn("All rights reserved by Quenvex", terms)
        self.assertIn("THIRD-PARTY-NOTICES.txt", terms)
        self.assertNotIn("no work of others", terms)

    def test_readme_in_spanish_names_every_file(self):
        # The byte-order mark lets every Windows editor read the accents as UTF-8.
        self.assertTrue(self.files["LEEME.txt"].startswith(b"\xef\xbb\xbf"))
        readme = self.text("LEEME.txt").removeprefix("\ufeff")
        self.assertIn("Abra bolmira.exe", readme)
        self.assertIn("para quitarlo basta con borrar la carpeta.", " ".join(readme.split()))
        self.assertNotIn("Desinstalar", readme)
        self.assertIn("Windows 10", readme)
        for name in self.files:
            with self.subTest(name):
                shown = "licenses\\" if name.startswith("licenses/") else name.replace("/", "\\")
                self.assertIn(shown, readme)


if __name__ == "__main__":
    unittest.main(verbosity=2)
