# The same source builds the same bytes wherever, whenever and on however many cores it is
# built, as Debian's reproducible builds ask, so that anyone can check a package by building it
# again. The one time that goes into any file is the release's, from the changelog as Debian's
# tools read it.
set(changelog ${PROJECT_SOURCE_DIR}/package/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
execute_process(COMMAND dpkg-parsechangelog -l ${changelog} -STimestamp
                OUTPUT_VARIABLE BOLMIRA_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The build's tools take it from SOURCE_DATE_EPOCH: rcc would write each resource's time, that of
# its checkout, into the program.
set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BOLMIRA_RELEASE_TIME}")
# So do the install's, which cpack runs inside itself: strip writes the time it runs into
# each Windows program file. CPack's package and archive writers, which give every file the time
# of its build, take it too, from packed_tree.cmake, also where cpack installs nothing.
install(CODE "set(ENV{SOURCE_DATE_EPOCH} ${BOLMIRA_RELEASE_TIME})")
set(CPACK_BOLMIRA_RELEASE_TIME ${BOLMIRA_RELEASE_TIME})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/packed_tree.cmake)

# The compiler would write the folders of the tree and of the build into what names a source
# file (__FILE__, debug information); the packages name them as the tree does.
if(BOLMIRA_REPRODUCIBLE)
    # The last map that fits is the one GCC takes: the build folder's, inside the tree.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>
                        $<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_BINARY_DIR}/=>)
    # MinGW's linker writes the time of the link into a program file; strip writes the
    # release's in its place, and the program in the build folder has none.
    if(WIN32)
        add_link_options(-Wl,--no-insert-timestamp)
    endif()
endif()
