// The four clear-condition places of the level-start popup and the retry board: each a target's
// picture and its count, shown from the level's condition text before the level is built.
#pragma once

#include <array>
#include <string_view>

#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace rt

namespace Brimlet {

/// The places, in order, with their icons and counts.
struct ClearConditionPlaces {
    static constexpr int kCount = 4;
    std::array<rt::Handle<rt::GameObject>, kCount>& containers;
    std::array<rt::Handle<rt::Image>, kCount>& images;
    std::array<rt::Handle<rt::Text>, kCount>& counts;

    /// Finds "Condition0" to "Condition3" with their "Icon" and "Count" below `path` of `root`.
    void Find(rt::Transform* root, std::string_view path) const;
    /// Hides every place, then shows one per entry of `clearCondition` in order with its target
    /// count and icon; entries past the fourth are logged for level `gid` and left out.
    void Show(std::string_view clearCondition, int gid) const;
};

/// The template's "Conditions" row of four hidden places under `parent`.
rt::RectTransform* BuildClearConditionPlaces(rt::RectTransform* parent, rt::Vec2 at);

}  // namespace Brimlet
