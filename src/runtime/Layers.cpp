#include "runtime/Layers.h"

namespace rt {
namespace {

// Slots 0 to 5 are the usual built-in ones; the rest are the game's.
constexpr std::string_view kNames[Layers::kCount] = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "GameEffect", "Highlight",
};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) { return layer >= 0 && layer < kCount ? kNames[layer] : std::string_view{}; }

}  // namespace rt
