# Run by cpack on the tree it has installed for a package, before it packs it: what a package
# keeps of a file besides its bytes is made the same in every build of the same source.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_BOLMIRA_RELEASE_TIME})
set(tree ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB_RECURSE entries LIST_DIRECTORIES true ${tree}/*)

# The installer keeps each file's time, which is that of its build or of its checkout; every
# file gets the release's instead.
execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} -- ${tree} ${entries}
                COMMAND_ERROR_IS_FATAL ANY)

# The folders that cpack and the install make get the permissions that the builder's umask
# leaves; a package's are the usual ones. The install gives each file its own already.
set(folders ${tree})
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry})
        list(APPEND folders ${entry})
    endif()
endforeach()
file(CHMOD ${folders} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
     WORLD_EXECUTE)

# CPack writes the uninstaller's list of what it removes in the order the file system lists the
# tree, which differs from one file system to another; sorted by name instead, the folders after
# what they hold.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_NSIS_DELETE_FILES "")
    set(CPACK_NSIS_DELETE_DIRECTORIES "")
    foreach(entry IN LISTS entries)
        file(RELATIVE_PATH name ${tree} ${entry})
        string(REPLACE "/" "\\" name "${name}")
        if(IS_DIRECTORY ${entry})
            string(PREPEND CPACK_NSIS_DELETE_DIRECTORIES "  RMDir \"\$INSTDIR\\${name}\"\n")
        else()
            string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"\$INSTDIR\\${name}\"\n")
        endif()
    endforeach()
endif()
