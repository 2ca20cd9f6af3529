// An animation as data: keyframed properties of an object and its children over an authored
// length, with named events at given times. Clips are built by code or read from JSON
// (AnimationJson.h) and shared between the animators that play them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// What a curve drives. Positions, rotations (Euler degrees) and scales are local; Active sets
/// the object's active flag (on above 0.5); Custom calls a setter registered on the animator.
enum class AnimatedProperty : uint8_t {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
    Active,
    Custom,
};

std::string_view PropertyName(AnimatedProperty property);
bool ParseProperty(std::string_view name, AnimatedProperty& out);

struct Keyframe {
    float time = 0;  ///< seconds from the clip's start
    float value = 0;
};

struct AnimationCurve {
    std::string path;  ///< child of the animated object by '/' path; empty: the object itself
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::string custom;  ///< the registered property's name, for Custom
    std::vector<Keyframe> keys;  ///< in time order

    /// Linear between keys, held before the first and after the last; Active holds each key
    /// until the next one.
    float Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string handler;  ///< the name of the handler registered on the animator
};

struct AnimationClip {
    std::string name;
    float length = 0;  ///< authored seconds; the clip plays this long even past its last key
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;
};

}  // namespace rt
