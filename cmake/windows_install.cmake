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
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# The Start menu's shortcut, the program's icon in the list of installed programs, and the
# program started from the installer's last page; the program is at the top of the folder.
set(CPACK_PACKAGE_EXECUTABLES bolmira Bolmira)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME bolmira.exe)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN bolmira.exe)
set(CPACK_NSIS_UNINSTALL_NAME Desinstalar)
# An older version is removed by its own uninstaller first, which knows its own files, so that
# none of them is left behind when this version is removed; silently, it asks nothing.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The uninstaller looks for the shortcuts first in the default Start menu folder, then in the
# one chosen at the install, but removes the program's own only from the first: it goes from
# both, so that the chosen folder is left empty and goes too. Then the publisher's key, below
# which the install kept its folder, goes once it is empty; by then its own key is gone.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Bolmira.lnk\"
DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
include(CPack)
