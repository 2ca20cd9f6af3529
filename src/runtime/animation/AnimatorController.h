// What an animator can play: layers of named states, each playing one clip, the bool and int
// parameters, and the transitions that those parameters trigger. Built by code or read from
// JSON (AnimationJson.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/animation/AnimationClip.h"

namespace rt {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  ///< may be empty: a state of the given length
    float speed = 1;
    /// The state's own length when it has no clip.
    float length = 0;
    bool loop = false;
};

struct AnimatorParameter {
    enum class Kind : uint8_t { Bool, Int };
    std::string name;
    Kind kind = Kind::Bool;
    int defaultValue = 0;
};

struct AnimatorCondition {
    enum class Op : uint8_t { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };
    std::string parameter;
    Op op = Op::IsTrue;
    int value = 0;
};

/// Taken when every condition holds (and, with an exit time, once the current state's
/// normalized time has reached it). An empty `from` is any state but the target itself.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0;  ///< cross-fade seconds
    std::optional<float> exitTime;
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  ///< empty: the first state
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorController {
    std::vector<AnimatorLayer> layers;
    std::vector<AnimatorParameter> parameters;
};

}  // namespace rt
