#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/core/Math.h"

namespace Platform {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : _state(seed) {}

    /// For whatever decides the course of the game.
    static Random& Game();
    /// For what only decorates, so that drawing a frame never changes a run.
    static Random& Decor();
    static void SeedAll(std::uint64_t seed);

    std::uint64_t Bits();
    /// From 0 to 1.
    float Value();
    float Range(float min, float max);
    /// `end` itself is never drawn; an empty range gives `first`.
    int Range(int first, int end);
    Vec2 InsideUnitCircle();

    /// `items` must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items[Bits() % std::size(items)];
    }

    template <class Items>
    void Shuffle(Items& items) {
        for (std::size_t left = std::size(items); left > 1; --left) std::swap(items[left - 1], items[Bits() % left]);
    }

private:
    std::uint64_t _state;
};

}
