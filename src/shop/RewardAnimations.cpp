/*
 * Builds the animator controllers of the reward screens from keyframes. Clip gathers the curves
 * and events for one object path, Controller puts the states into a single layer behind an idle
 * state, and the public functions each build their controller on the first call and return that
 * same shared object afterwards. Animations are started by state name, so a changed name here has
 * to be changed where it is played.
 */
#include "shop/RewardAnimations.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Brimlet {
namespace {

using rt::AnimatedProperty;

rt::AnimationCurve Curve(std::string path, AnimatedProperty property, std::vector<rt::Keyframe> keys) {
    rt::AnimationCurve curve;
    curve.path = std::move(path);
    curve.property = property;
    curve.keys = std::move(keys);
    return curve;
}

/// The same keys on both scale axes of the object at `path`.
void AddScale(rt::AnimationClip& clip, const std::string& path, const std::vector<rt::Keyframe>& keys) {
    clip.curves.push_back(Curve(path, AnimatedProperty::ScaleX, keys));
    clip.curves.push_back(Curve(path, AnimatedProperty::ScaleY, keys));
}

// The length is given apart from the keys and may run past the last one. Scale is set on both
// axes, while a rotation curve is added only when there are keys for it. An empty path means the
// animated object itself.
std::shared_ptr<const rt::AnimationClip> Clip(std::string name, float length, const std::string& path,
                                              std::vector<rt::Keyframe> scale, std::vector<rt::Keyframe> rotation = {},
                                              std::vector<rt::AnimationEvent> events = {}) {
    auto clip = std::make_shared<rt::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    AddScale(*clip, path, scale);
    if (!rotation.empty()) clip->curves.push_back(Curve(path, AnimatedProperty::RotationZ, std::move(rotation)));
    clip->events = std::move(events);
    return clip;
}

std::shared_ptr<const rt::AnimatorController> Controller(std::vector<rt::AnimatorState> states) {
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    // Idle has no clip, so it moves nothing while no animation has been asked for.
    layer.states.push_back({"Idle", nullptr, 1, 1, true});
    for (rt::AnimatorState& state : states) layer.states.push_back(std::move(state));
    controller->layers.push_back(std::move(layer));
    return controller;
}

// Grows from nothing to 1.15 at 0.2 s and settles at 1 by 0.3 s, the length of the clips that use
// it.
const std::vector<rt::Keyframe> kPop = {{0, 0}, {0.2f, 1.15f}, {0.3f, 1}};

// A box drops in with a bounce, then waits to be opened; opening shakes it and bursts it away.
std::shared_ptr<const rt::AnimatorController> BoxController(const std::string& prefix, const std::string& path) {
    // In "_A" the appear event sits at 0.5 s, when the bounce has come to rest. In "_C" the box
    // keeps its size while it tilts by 8 to either side until 0.4 s, swells to 1.3 at 0.5 s, where
    // the disappear event is raised, and is gone at 0.6 s. The clip runs on to 0.8 s, so the event
    // comes 0.3 s before its end.
    return Controller({
        {prefix + "_A", Clip(prefix + "_A", 0.5f, path, {{0, 0}, {0.3f, 1.1f}, {0.4f, 0.95f}, {0.5f, 1}}, {}, {{0.5f, kAppearBoxEvent}}), 1, 0, false},
        {prefix + "_C",
         Clip(prefix + "_C", 0.8f, path, {{0, 1}, {0.4f, 1}, {0.5f, 1.3f}, {0.6f, 0}},
              {{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 8}, {0.4f, 0}}, {{0.5f, kDisappearBoxEvent}}),
         1, 0, false},
    });
}

}  // namespace

std::shared_ptr<const rt::AnimatorController> RewardItemController() {
    static const std::shared_ptr<const rt::AnimatorController> controller = [] {
        std::vector<rt::AnimatorState> states;
        // The four states share one motion but need their own names, because RewardItems::SetData
        // picks them by kind.
        for (const char* kind : {"Coin", "Cash", "Jewel", "Item"}) {
            const std::string name = std::string("FX_RewardListItems_") + kind;
            states.push_back({name, Clip(name, 0.3f, "", kPop), 1, 0, false});
        }
        return Controller(std::move(states));
    }();
    return controller;
}

std::shared_ptr<const rt::AnimatorController> RewardBoxController() {
    static const std::shared_ptr<const rt::AnimatorController> controller = BoxController("FX_RewardBox", "");
    return controller;
}

std::shared_ptr<const rt::AnimatorController> SpecialRewardBoxController() {
    // The curves act on the child "Bonus", so the animated object itself keeps its scale and
    // rotation.
    static const std::shared_ptr<const rt::AnimatorController> controller = BoxController("FX_RewardBoxSP", "Bonus");
    return controller;
}

std::shared_ptr<const rt::AnimatorController> LevelResultTitleController() {
    static const std::shared_ptr<const rt::AnimatorController> controller = Controller({
        {"FX_Result_Vestora", Clip("FX_Result_Vestora", 0.7f, "", {{0, 0}, {0.35f, 1.25f}, {0.5f, 0.95f}, {0.7f, 1}}), 1, 0, false},
    });
    return controller;
}

std::shared_ptr<const rt::AnimatorController> RewardListEntryController() {
    // Two state names also occur in RewardItemController; they do not clash, as each controller
    // holds its own states.
    static const std::shared_ptr<const rt::AnimatorController> controller = [] {
        std::vector<rt::AnimatorState> states;
        for (const char* kind : {"SpTask", "Coin", "Cash"}) {
            const std::string name = std::string("FX_RewardListItems_") + kind;
            states.push_back({name, Clip(name, 0.3f, "", kPop), 1, 0, false});
        }
        return Controller(std::move(states));
    }();
    return controller;
}

}  // namespace Brimlet
