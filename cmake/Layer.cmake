# add_layer(<name> FOLDERS <folder>... [USES <layer>...])
#
# Makes a library of every source in the given folders of src/. A layer's include path holds links to its own folders
# and to those of the layers it uses, and nothing else: an include that runs the wrong way does not compile.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES")
    set(visible ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${visible})
    add_library(${name} STATIC)
    foreach(folder ${ARG_FOLDERS})
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        target_sources(${name} PRIVATE ${sources})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${visible}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(${name} PUBLIC ${visible})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()
