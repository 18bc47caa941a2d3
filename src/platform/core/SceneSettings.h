#pragma once
// What a scene sets for the engine besides its objects.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace mw {

struct SceneSettings {
    static constexpr int kMaxLayers = 32;

    double fixedDeltaTime = 0.02;
    Vec3 gravity{0, -9.81f, 0};
    // Layer names by index; layer 0 is "Default".
    std::vector<std::string> layers{"Default"};
    // Bit j of collides[i]: layers i and j collide. Everything collides unless the scene says not.
    std::array<std::uint32_t, kMaxLayers> collides = allCollide();

    int layerIndex(const std::string& name) const {
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (layers[i] == name) return static_cast<int>(i);
        return -1;
    }
    bool layersCollide(int a, int b) const {
        if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return true;
        return (collides[static_cast<std::size_t>(a)] >> b) & 1u;
    }
    void setLayersCollide(int a, int b, bool on) {
        auto bitA = std::uint32_t{1} << b, bitB = std::uint32_t{1} << a;
        auto& rowA = collides[static_cast<std::size_t>(a)];
        auto& rowB = collides[static_cast<std::size_t>(b)];
        rowA = on ? (rowA | bitA) : (rowA & ~bitA);
        rowB = on ? (rowB | bitB) : (rowB & ~bitB);
    }

private:
    static std::array<std::uint32_t, kMaxLayers> allCollide() {
        std::array<std::uint32_t, kMaxLayers> a{};
        a.fill(0xffffffffu);
        return a;
    }
};

} // namespace mw
