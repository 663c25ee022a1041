#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/scene/World.h"
#include "support/Separately.h"

/// Gives the process a data folder of its own, and keeps it off the real screen and speakers.
///
/// The tests share statics and that folder, so when more than one is asked for, each runs in a process of its own.
int main(int argc, char** argv) {
    if (const auto result = Testing::RunSeparately({argv, argv + argc})) return *result;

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

/// The leak check of clang 16 misjudges the thread-local storage of the graphics driver, and now and then crashes on
/// it.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
