# Read by cpack for each of its packages: the installer is named for what it is, beside the zip.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME bolmira-${CPACK_PACKAGE_VERSION}-windows-setup)
endif()
