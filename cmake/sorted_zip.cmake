# Run by cpack after it has made its packages: the zip is packed again from the same tree, the
# entries sorted by name. CPack's zip takes the order in which the file system lists the tree,
# the builder's user and group ids, and the builder's time zone for the times that Windows shows,
# so that the same files packed on another machine or by another user give other bytes.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
list(GET CPACK_PACKAGE_FILES 0 zip)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY FILENAME folder)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${CPACK_TOPLEVEL_DIRECTORY} ${CPACK_TEMPORARY_DIRECTORY}/*)
list(PREPEND entries ${folder})
list(JOIN entries "\n" names)
file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/zip-entries "${names}\n")
file(REMOVE ${zip})
# Without extra fields (-X) the zip holds no user or group; each time is the release's, in UTC.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC zip -X -q -@ ${zip}
                INPUT_FILE ${CPACK_TOPLEVEL_DIRECTORY}/zip-entries WORKING_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}
                COMMAND_ERROR_IS_FATAL ANY)
