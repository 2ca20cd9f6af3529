// Creating tweens on the current engine. Each call starts a tween that is first advanced in the
// next frame; chain its set-up on the returned handle (Tween.h). Transform tweens are tied to
// their object and die with it, without completion; value tweens through a getter and a setter
// can be tied to an object with SetTarget.
//
// Start values are read when a tween starts, after its delay, so tweens queued one after another
// on the same property each start where the previous one ended.
#pragma once

#include <functional>
#include <vector>

#include "runtime/Color.h"
#include "runtime/Math.h"
#include "runtime/tween/Tween.h"

namespace rt {

class Object;
class Transform;

enum class RotationWay : uint8_t {
    Shortest,  ///< to the end orientation by the shortest way
    Euler,     ///< each Euler angle from start to end as given: 0 to 720 turns twice
};

struct PathOptions {
    int resolution = 10;  ///< samples per segment for the even-speed walk
    bool local = false;   ///< the points are local positions
};

struct ShakeOptions {
    int vibrato = 10;         ///< direction changes per second
    float randomness = 90;    ///< degrees by which each new direction may stray from the reverse
    bool snapping = false;    ///< round every offset to whole units
    bool fadeOut = true;      ///< the swing shrinks to nothing towards the end
};

class Tweens {
public:
    // Values through a getter and a setter.
    static TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
    static TweenHandle Vector(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds);
    static TweenHandle Colour(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
    /// Only the alpha of a colour.
    static TweenHandle Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float seconds);
    /// A float alpha, as of a canvas group.
    static TweenHandle Fade(std::function<float()> get, std::function<void(float)> set, float alpha, float seconds) {
        return Float(std::move(get), std::move(set), alpha, seconds);
    }

    // Positions in world space, then local; the one-axis forms leave the other axes free for
    // other tweens.
    static TweenHandle Move(Transform* t, Vec3 to, float seconds);
    static TweenHandle MoveX(Transform* t, float to, float seconds);
    static TweenHandle MoveY(Transform* t, float to, float seconds);
    static TweenHandle MoveZ(Transform* t, float to, float seconds);
    static TweenHandle LocalMove(Transform* t, Vec3 to, float seconds);
    static TweenHandle LocalMoveX(Transform* t, float to, float seconds);
    static TweenHandle LocalMoveY(Transform* t, float to, float seconds);
    static TweenHandle LocalMoveZ(Transform* t, float to, float seconds);

    /// Local scale.
    static TweenHandle Scale(Transform* t, Vec3 to, float seconds);
    static TweenHandle Scale(Transform* t, float uniform, float seconds) {
        return Scale(t, Vec3{uniform, uniform, uniform}, seconds);
    }
    /// Rotation to Euler angles in degrees, in world or local space.
    static TweenHandle Rotate(Transform* t, Vec3 euler, float seconds, RotationWay mode = RotationWay::Shortest);
    static TweenHandle LocalRotate(Transform* t, Vec3 euler, float seconds, RotationWay mode = RotationWay::Shortest);

    /// Along a Catmull-Rom curve from the position at the start through every point in order.
    /// A first point equal to the start position is not repeated. Used in the x-y plane for the
    /// game's 2D flights, but z is followed as well.
    static TweenHandle Path(Transform* t, std::vector<Vec3> points, float seconds, PathOptions options = {});

    /// Shakes the local position around where it is when the shake starts, and puts it back there
    /// at the end. `strength` is the largest offset per axis; the float form shakes x and y.
    /// Directions come from the engine's random source, so a seeded run replays.
    static TweenHandle ShakePosition(Transform* t, float seconds, Vec3 strength, ShakeOptions options = {});
    static TweenHandle ShakePosition(Transform* t, float seconds, float strength, ShakeOptions options = {}) {
        return ShakePosition(t, seconds, Vec3{strength, strength, 0}, options);
    }

    /// An empty sequence (Then, With, At, ThenWait, ThenCall on its handle).
    static TweenHandle Sequence();
    /// A tween of nothing that completes after `seconds`: a timer that honours the tween rules.
    static TweenHandle Delay(float seconds);

    /// Kills every tween tied to `target` (its transform's tweens included); returns how many.
    static int Kill(const Object* target, bool complete = false);
};

}  // namespace rt
