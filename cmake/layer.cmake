# Each layer is a library that links only the layers below it. A library's users see only
# the headers it lists, through an include folder of its own holding links to them at their
# paths in the tree, so no layer can include a header of a layer above it. Before a library
# is compiled, the include rule (include_rule.cmake) refuses the includes that would find a
# header past those folders: from the including file's own folder down, or by a path with
# ".." or an absolute one.
#
#     bolmira_layer(NAME FOLDER folder SOURCES file... HEADERS file... [PUBLIC library...]
#                   [PRIVATE library...])
#
# declares the library NAME of the SOURCES and HEADERS in FOLDER, named from FOLDER, which
# shows its users the HEADERS and links the PUBLIC and PRIVATE libraries. The include rule
# reads every C++ file in FOLDER, those that only another platform builds included.
function(bolmira_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER" "SOURCES;HEADERS;PUBLIC;PRIVATE")
    list(TRANSFORM layer_SOURCES PREPEND ${layer_FOLDER}/)
    list(TRANSFORM layer_HEADERS PREPEND ${layer_FOLDER}/)
    add_library(${name} STATIC ${layer_SOURCES})
    target_link_libraries(${name} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})

    set(include_folder ${CMAKE_CURRENT_BINARY_DIR}/include/${name})
    file(REMOVE_RECURSE ${include_folder})
    foreach(header IN LISTS layer_HEADERS)
        get_filename_component(parent ${include_folder}/${header} DIRECTORY)
        file(MAKE_DIRECTORY ${parent})
        file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${include_folder}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${include_folder})

    file(GLOB files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${layer_FOLDER}/*.h ${layer_FOLDER}/*.cpp)
    set_property(GLOBAL APPEND PROPERTY bolmira_layer_files ${files})
    add_dependencies(${name} bolmira_include_rule)
endfunction()

# The include rule over the files of every layer, made once the last layer is declared.
function(bolmira_include_rule)
    get_property(files GLOBAL PROPERTY bolmira_layer_files)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/include_rule.stamp
        COMMAND ${CMAKE_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/include_rule.cmake -- ${files}
        COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/include_rule.stamp
        DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/include_rule.cmake
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        COMMENT "Checking the includes of every layer" VERBATIM)
    add_custom_target(bolmira_include_rule DEPENDS ${CMAKE_BINARY_DIR}/include_rule.stamp)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL bolmira_include_rule)
