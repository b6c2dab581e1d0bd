# Refuses an include that can find a header outside the include folders of a library's layers.
# Those folders hold only the headers a library may use, but the compiler also looks in the
# including file's own folder first, and a path with ".." or an absolute one goes anywhere:
# `#include "../app/desktoprequests.h"` in game/ would compile. So an include names its header
# from the top of the tree (`"app/desktoprequests.h"`), or names one beside the file, of the
# same library, with no folder (`"focusmark.h"`); a folder below the file's own holds
# another library.
#
#     cmake -P include_rule.cmake -- FILE...
#
# Fails, naming each refused include, if any of the files has one.
set(refused "")
math(EXPR last "${CMAKE_ARGC} - 1")
set(files_follow FALSE)
foreach(i RANGE ${last})
    set(file "${CMAKE_ARGV${i}}")
    if(NOT files_follow)
        if(file STREQUAL "--")
            set(files_follow TRUE)
        endif()
        continue()
    endif()
    get_filename_component(folder "${file}" ABSOLUTE)
    get_filename_component(folder "${folder}" DIRECTORY)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]*).*" "\\1;\\2" parts "${line}")
        list(GET parts 0 quote)
        list(GET parts 1 header)
        if(IS_ABSOLUTE "${header}" OR header MATCHES "(^|/)\\.\\.(/|$)"
           OR (quote STREQUAL "\"" AND header MATCHES "/" AND EXISTS "${folder}/${header}"))
            string(APPEND refused "\n  ${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(refused)
    message(FATAL_ERROR "An include must name its header from the top of the tree, or one beside "
                        "the file with no folder, so that a library finds only its layers' headers:${refused}")
endif()
