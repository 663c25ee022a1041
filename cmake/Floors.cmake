# add_floor(name [ON floor] FOLDERS folder...) makes a library of those folders of src/.
#
# src/ itself is on no include path. Each floor has a directory of links to its own folders and inherits those of the
# floors below, so an include of a higher floor is simply not found.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "ON" "FOLDERS")
    set(links ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${links})

    set(sources)
    foreach(folder IN LISTS floor_FOLDERS)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${links}/${folder} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    if(sources)
        add_library(${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} ${links})
    target_link_libraries(${name} ${scope} ${floor_ON})
    set_target_properties(${name} PROPERTIES FLOOR_FOLDERS "${floor_FOLDERS}")
endfunction()
