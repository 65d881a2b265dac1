#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Engine {

/// Sorts objects for casts and cameras, which take a LayerMask.
enum class Layer { Default, Ground, Player, Trigger, Scenery, Effects };

constexpr auto EnumNames(Layer) {
    return std::array{"Default", "Ground", "Player", "Trigger", "Scenery", "Effects"};
}

/// A set of layers. It starts with all of them.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Of(std::initializer_list<Layer> layers) {
        LayerMask mask{0};
        for (const Layer layer : layers) mask.Add(layer);
        return mask;
    }

    constexpr void Add(Layer layer) { bits |= 1u << static_cast<int>(layer); }
    constexpr bool Contains(Layer layer) const { return bits >> static_cast<int>(layer) & 1u; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
