/*
 * Builds one-layer animator controllers in code and returns them as shared, read-only objects.
 */
#include "ui/TimedStates.h"

#include <string>
#include <utility>

namespace Brimlet {

std::shared_ptr<const rt::AnimatorController> MakeTimedStates(std::initializer_list<std::string_view> states, float seconds) {
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({"Idle", nullptr, 1, 1, true});
    // No clip gives these states a length, so `seconds` sets it. Each name is copied into a
    // string, so the views passed in need to live only for this call.
    for (std::string_view state : states) layer.states.push_back({std::string(state), nullptr, 1, seconds, false});
    controller->layers.push_back(std::move(layer));
    return controller;
}

std::shared_ptr<const rt::AnimatorController> MakeClipStates(std::initializer_list<rt::AnimatorState> states) {
    auto controller = std::make_shared<rt::AnimatorController>();
    rt::AnimatorLayer layer;
    layer.name = "Base";
    layer.states.push_back({"Idle", nullptr});
    layer.states.insert(layer.states.end(), states);
    controller->layers.push_back(std::move(layer));
    return controller;
}

}  // namespace Brimlet
