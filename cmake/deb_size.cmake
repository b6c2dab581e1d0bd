# Run by cpack after it has made the Debian package. CPack counts into the package's
# Installed-Size each folder's length on the file system it packs from, 4 KiB on ext4 and other
# figures on others, so that the same files packed on another file system give another package.
# dpkg-deb packs it again with the size as Debian's own tools reckon it: each file's size in KiB,
# rounded up, and one for each folder.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
list(GET CPACK_PACKAGE_FILES 0 package)
set(unpacked ${CPACK_TOPLEVEL_DIRECTORY}/unpacked)
file(REMOVE_RECURSE ${unpacked})
# Unpacked under the usual umask, which a user's extraction would apply to the packed modes.
execute_process(COMMAND sh -c "umask 022 && exec dpkg-deb --raw-extract \"$0\" \"$1\"" ${package} ${unpacked}
                COMMAND_ERROR_IS_FATAL ANY)

set(size 1)
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${unpacked} ${unpacked}/*)
foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
        continue()
    elseif(IS_DIRECTORY ${unpacked}/${entry})
        math(EXPR size "${size} + 1")
    else()
        file(SIZE ${unpacked}/${entry} bytes)
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endif()
endforeach()
file(READ ${unpacked}/DEBIAN/control control)
string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
file(WRITE ${unpacked}/DEBIAN/control "${control}")

# dpkg-deb takes no time later than SOURCE_DATE_EPOCH into the package, and sorts its files by name.
execute_process(COMMAND dpkg-deb --root-owner-group -Zgzip --build ${unpacked} ${package}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
