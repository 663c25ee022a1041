if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} silently destroys a temporary twice in "
        "`co_await f([capture] {})`, which the game's routines do throughout. Use clang 16 or later, as the presets do.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Recipes name only the fields that differ from their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(ORVANSTEAD_WERROR)
    add_compile_options(-Werror)
endif()

if(ORVANSTEAD_SANITIZERS)
    add_compile_options(-fsanitize=${ORVANSTEAD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ORVANSTEAD_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
