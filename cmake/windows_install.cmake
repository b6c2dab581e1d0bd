# The Windows program as one folder that runs where it is unpacked: the program, the Qt
# libraries it links, the platform plugin and the style Qt loads beside it, the icon reader
# that gives the windows their icons, the MinGW runtime, a readme, and the terms of the game
# and of the parts made by others.
install(TARGETS bolmira RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin LIBRARY DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin LIBRARY DESTINATION styles)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QICOPlugin LIBRARY DESTINATION imageformats)

foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is")
    endif()
    set(runtime_${runtime} ${path})
    install(FILES ${path} DESTINATION .)
endforeach()
include(cmake/windows_notices.cmake)
# A stripped install (the zip's) strips the libraries too, which come with their symbols, whole:
# a DLL's exports are in a table of their own, and its COFF symbol table serves only a debugger.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE libraries \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll)
        execute_process(COMMAND ${CMAKE_STRIP} --strip-all \${libraries} COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# The folder packed as a zip that unpacks to one folder, named with the version, and as an
# installer beside it, which CPack writes from its own NSIS script.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME bolmira)
set(CPACK_PACKAGE_VENDOR Quenvex)
set(CPACK_PACKAGE_FILE_NAME bolmira-${PROJECT_VERSION}-windows)
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows_cpack.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/sorted_zip.cmake)

# The installer is a 64-bit program, as the game is: NSIS's default 32-bit one would see the
# 32-bit registry and Program Files, and a Windows without 32-bit support (Debian's Wine is
# one) runs it without a word and without installing anything.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-XTarget\\ amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Bolmira)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Bolmira)
set(CPACK_NSIS_PACKAGE_NAME Bolmira)
set(CPACK_NSIS_DISPLAY_NAME Bolmira)
set(CPACK_NSIS_MUI_ICON ${BOLMIRA_PROGRAM_ICON})
set(CPACK_NSIS_MUI_UNIICON ${BOLMIRA_PROGRAM_ICON})
# The pages show the program's icon, not NSIS's own pictures; the licence page the game's terms
# and the others'; Settings > Apps the publisher's site, which the about window names.
set(CPACK_NSIS_MUI_HEADERIMAGE ${PROJECT_SOURCE_DIR}/resources/installer-header.bmp)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${PROJECT_SOURCE_DIR}/resources/installer-side.bmp)
set(CPACK_RESOURCE_FILE_LICENSE ${notices}/terms.txt)
set(CPACK_NSIS_URL_INFO_ABOUT https://www.quenvex.com/)
set(CPACK_NSIS_HELP_LINK https://www.quenvex.com/)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The Start menu's shortcut, the program's icon in the list of installed programs, and the
# program started from the installer's last page; the program is at the top of the folder.
set(CPACK_PACKAGE_EXECUTABLES bolmira Bolmira)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME bolmira.exe)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN bolmira.exe)
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
# The installed copy's readme tells how to remove it, where the zip's tells to delete the folder.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "File \"/oname=LEEME.txt\" \"${notices}/setup/LEEME.txt\"")
# CPack's own script asks in English only, and about removing the same version before it
# installs it again; it names the uninstaller's shortcut in English, writes part of the entry
# in Settings > Apps as text where Windows reads numbers, and offers a desktop shortcut only on
# an English page of its own. This script, in English and Spanish, is CPack's template for it.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/package/windows)
include(CPack)
