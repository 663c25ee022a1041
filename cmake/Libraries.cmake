find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_path(BOOST_INCLUDE_DIR boost/multiprecision/cpp_int.hpp REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    bullet fmt freetype2 glesv2 harfbuzz libcrypto libcurl openal sdl2 SDL2_image)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(name Recast Detour DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND RECAST_LIBRARIES ${${name}_LIBRARY})
endforeach()

# What reaches the higher floors through the platform's headers.
add_library(public-libraries INTERFACE)
target_link_libraries(public-libraries INTERFACE glm::glm Threads::Threads)
target_compile_definitions(public-libraries INTERFACE GLM_FORCE_CTOR_INIT)

add_library(private-libraries INTERFACE)
target_link_libraries(private-libraries INTERFACE PkgConfig::SYSTEM nlohmann_json::nlohmann_json ${RECAST_LIBRARIES})
target_include_directories(private-libraries SYSTEM INTERFACE
    ${BOOST_INCLUDE_DIR} ${RECAST_INCLUDE_DIR} ${RECAST_INCLUDE_DIR}/recastnavigation)
