#pragma once

#include <cstdint>

namespace Orvanstead {

/// The whole game on a choice of back ends, from its first scene to an orderly quit. One to a process.
class Game {
public:
    struct Options {
        std::uint64_t seed = 1;
    };

    explicit Game(const Options& options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    void Tick();
};

}
