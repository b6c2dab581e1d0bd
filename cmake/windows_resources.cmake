# The Windows program file carries the program's icon, its manifest and its version, "1.03.0004":
# the minor number in two digits, the revision in four.
function(zero_padded number digits out)
    string(LENGTH "${number}" length)
    if(length LESS digits)
        math(EXPR missing "${digits} - ${length}")
        string(REPEAT "0" ${missing} zeros)
        set(number "${zeros}${number}")
    endif()
    set(${out} "${number}" PARENT_SCOPE)
endfunction()
zero_padded(${PROJECT_VERSION_MINOR} 2 minor)
zero_padded(${PROJECT_VERSION_PATCH} 4 revision)
set(BOLMIRA_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}.${revision}")
set(BOLMIRA_PROGRAM_ICON "${PROJECT_SOURCE_DIR}/resources/icons/vsmaquina.ico")
set(BOLMIRA_MANIFEST "${PROJECT_BINARY_DIR}/generated/bolmira.manifest")
set(BOLMIRA_RESOURCE_SCRIPT "${PROJECT_BINARY_DIR}/generated/bolmira.rc")
configure_file(${PROJECT_SOURCE_DIR}/resources/bolmira.manifest.in ${BOLMIRA_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/bolmira.rc.in ${BOLMIRA_RESOURCE_SCRIPT} @ONLY)

# Makes `program` a windowed program, which opens no console beside its windows, with the
# resources above.
function(bolmira_windows_program program)
    target_sources(${program} PRIVATE ${BOLMIRA_RESOURCE_SCRIPT})
    # The resource compiler's includes are not scanned, so a new icon or manifest would not
    # make the program file again.
    set_source_files_properties(${BOLMIRA_RESOURCE_SCRIPT} PROPERTIES
                                OBJECT_DEPENDS "${BOLMIRA_PROGRAM_ICON};${BOLMIRA_MANIFEST}")
    set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
