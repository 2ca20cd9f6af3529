// The engine's object layers by name: the project's fixed table of the 32 layers, as a camera's
// culling mask and a collider query select them.
#pragma once

#include <string_view>

namespace rt {

class Layers {
public:
    static constexpr int kCount = 32;
    /// The layer of that name, or -1 for a name the project does not define.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty for an unnamed or out-of-range one.
    static std::string_view LayerToName(int layer);
};

}  // namespace rt
