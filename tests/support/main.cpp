#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/scene/World.h"

/// Gives the process a data folder of its own, and keeps it off the real screen and speakers.
int main(int argc, char** argv) {
    std::string dataHome = (std::filesystem::temp_directory_path() / "orvanstead-test-XXXXXX").string();
    if (!mkdtemp(dataHome.data())) return EXIT_FAILURE;
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);

    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();

    Platform::World::DestroyEverything();
    std::filesystem::remove_all(dataHome);
    return result;
}
