/*
 * Packs a set of layers into 32 bits, one for each layer, so a test for membership is a single
 * AND.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Platform {

/// Decides which rays meet an object.
enum class Layer : std::uint8_t { Default, IgnoreRaycast, UI, Interactable, Player };

class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) _bits |= Bit(layer);
    }
    constexpr LayerMask(Layer layer) : _bits(Bit(layer)) {}

    static constexpr LayerMask AllBut(LayerMask excluded) {
        // Flips all 32 bits, including those that no layer uses.
        excluded._bits = ~excluded._bits;
        return excluded;
    }
    static constexpr LayerMask All() { return AllBut(std::initializer_list<Layer>{}); }

    constexpr bool Has(Layer layer) const { return (_bits & Bit(layer)) != 0; }

private:
    // `UI` has the value 2 and gives 4. Layer values must stay below 32.
    static constexpr std::uint32_t Bit(Layer layer) { return 1U << static_cast<unsigned>(layer); }

    std::uint32_t _bits = 0;
};

}
