# The notice of the third-party parts that the Windows folder ships, with the licence texts that
# their licences ask to travel with them. Versions and texts are read at configure time from
# Debian's records of the packages each part comes from, so they are those of what is shipped.

# Sets PREFIX_PACKAGE, PREFIX_VERSION, PREFIX_SOURCE (the source package's name and version),
# PREFIX_SOURCE_VERSION, PREFIX_UPSTREAM_VERSION (without Debian's revision) and
# PREFIX_BUILT_USING from the installed Debian package PACKAGE.
function(debian_package package prefix)
    execute_process(COMMAND dpkg-query -W "-f=\${Version}|\${source:Package}|\${source:Version}|\${Built-Using}" ${package}
                    OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" fields "${fields}")
    list(GET fields 0 version)
    list(GET fields 1 source)
    list(GET fields 2 source_version)
    list(GET fields 3 built_using)
    string(REGEX REPLACE "-[^-]*$" "" upstream_version ${source_version})
    set(${prefix}_PACKAGE ${package} PARENT_SCOPE)
    set(${prefix}_VERSION ${version} PARENT_SCOPE)
    set(${prefix}_SOURCE "${source} ${source_version}" PARENT_SCOPE)
    set(${prefix}_SOURCE_VERSION ${source_version} PARENT_SCOPE)
    set(${prefix}_UPSTREAM_VERSION ${upstream_version} PARENT_SCOPE)
    set(${prefix}_BUILT_USING "${built_using}" PARENT_SCOPE)
endfunction()

# Sets OUT to the Debian package that installed FILE.
function(debian_owner file out)
    cmake_path(NORMAL_PATH file)
    execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "^([^:]+).*" "\\1" package "${owner}")
    set(${out} ${package} PARENT_SCOPE)
endfunction()

set(notices ${CMAKE_CURRENT_BINARY_DIR}/generated/windows)

# Qt, which scripts/windows-qt builds from the source of the qt6-base that the host's tools are.
debian_package(qt6-base-dev-tools QTBASE)
if(NOT QTBASE_VERSION MATCHES "^${Qt6_VERSION}[+-]")
    message(FATAL_ERROR "The host's Qt tools are ${QTBASE_VERSION}, the Windows Qt is ${Qt6_VERSION}")
endif()
set(qt_options ${PROJECT_SOURCE_DIR}/cmake/windows-qt.options)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${qt_options})
file(STRINGS ${qt_options} option_lines REGEX "^[^#]")
# configure_file ends the template's own lines as asked, but not those inside a value.
list(JOIN option_lines "\r\n    " QTBASE_OPTIONS)
debian_package(libqt6core6 QTCOPYRIGHT)

# libstdc++ and libgcc, from the GCC source that Debian's MinGW-w64 runtime is built with.
debian_owner(${runtime_libstdc++-6.dll} gcc_package)
debian_package(${gcc_package} GCC)
if(NOT GCC_BUILT_USING MATCHES "(gcc-[0-9]+) \\(= (([^-)]+)[^)]*)\\)")
    message(FATAL_ERROR "${GCC_PACKAGE} names no GCC source it was built with")
endif()
set(GCC_UPSTREAM_SOURCE "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(GCC_UPSTREAM_VERSION ${CMAKE_MATCH_3})
file(READ /usr/share/doc/${GCC_PACKAGE}/copyright gcc_copyright)
string(REGEX MATCH "GCC RUNTIME LIBRARY EXCEPTION\n.*requirements of the license of GCC\\.\n" exception "${gcc_copyright}")
if(exception STREQUAL "")
    message(FATAL_ERROR "No GCC Runtime Library Exception in ${GCC_PACKAGE}'s copyright file")
endif()
file(WRITE ${notices}/GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt "${exception}")

# winpthreads, from Debian's MinGW-w64: the paragraphs of the package's copyright file on the
# library's own files (not on its tests, which are not shipped), then the texts of the licences
# that those paragraphs name without giving.
debian_owner(${runtime_libwinpthread-1.dll} winpthreads_package)
debian_package(${winpthreads_package} WINPTHREADS)
execute_process(
    COMMAND awk -v RS= [=[-vORS=\n\n]=] [=[
        /^Files: mingw-w64-libraries\/winpthreads\// && !/tests_pthread/ {
            print
            n = split($0, lines, "\n")
            if (lines[n] ~ /^License: / && !(substr(lines[n], 10) in wanted)) {
                wanted[substr(lines[n], 10)] = 1
                order[count++] = substr(lines[n], 10)
            }
            next
        }
        /^License: / {
            split($0, lines, "\n")
            if (!(substr(lines[1], 10) in texts)) texts[substr(lines[1], 10)] = $0
        }
        END { for (i = 0; i < count; i++) print texts[order[i]] }
    ]=] /usr/share/doc/${WINPTHREADS_PACKAGE}/copyright
    OUTPUT_VARIABLE winpthreads COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${notices}/winpthreads.txt "${winpthreads}")

foreach(text THIRD-PARTY-NOTICES.txt copyright.txt)
    configure_file(package/windows/${text}.in ${notices}/${text} @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${notices}/${text} DESTINATION .)
endforeach()
# The terms that the installer shows before it installs anything, the game's and then the
# others'. The box on its page is narrower than the texts' lines and wraps lines itself, so there
# each paragraph is one line: a line of 75 columns or more was wrapped, and the next goes on it,
# unless that one begins a field ("Files:") or an option of Qt's ("-shared").
execute_process(
    COMMAND awk [=[
        { sub(/\r$/, "") }
        FNR == 1 && NR > 1 { printf "%s\r\n\r\n", line; line = ""; previous = "" }
        length(previous) >= 75 && $0 !~ /^ *([A-Z][a-z]+:|-|$)/ {
            text = $0
            sub(/^ +/, "", text)
            line = line " " text
            previous = $0
            next
        }
        { if (NR > 1) printf "%s\r\n", line; line = $0; previous = $0 }
        END { printf "%s\r\n", line }
    ]=] ${notices}/copyright.txt ${notices}/THIRD-PARTY-NOTICES.txt
    OUTPUT_FILE ${notices}/terms.txt COMMAND_ERROR_IS_FATAL ANY)

# A readme for each package, which differ in how the game is started and removed: a line that
# begins with "zip|" is the zip's alone, one that begins with "setup|" the installed copy's.
set(readme package/windows/LEEME.txt.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${readme})
file(READ ${readme} readme)
foreach(package zip setup)
    string(REGEX REPLACE "\n${package}\\|" "\n" text "${readme}")
    string(REGEX REPLACE "\n[a-z]+\\|[^\n]*" "" text "${text}")
    file(CONFIGURE OUTPUT ${notices}/${package}/LEEME.txt CONTENT "${text}" @ONLY NEWLINE_STYLE CRLF)
endforeach()
install(FILES ${notices}/zip/LEEME.txt DESTINATION .)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION licenses RENAME LGPL-3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION licenses RENAME GPL-3.txt)
install(FILES /usr/share/doc/${QTCOPYRIGHT_PACKAGE}/copyright DESTINATION licenses RENAME qt6-base.txt)
install(FILES ${notices}/GCC-RUNTIME-LIBRARY-EXCEPTION-3.1.txt ${notices}/winpthreads.txt DESTINATION licenses)
