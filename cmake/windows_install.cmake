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

# The folder packed as a zip that unpacks to one folder, named with the version.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME bolmira)
set(CPACK_PACKAGE_VENDOR Quenvex)
set(CPACK_PACKAGE_FILE_NAME bolmira-${PROJECT_VERSION}-windows)
set(CPACK_STRIP_FILES ON)
include(CPack)
