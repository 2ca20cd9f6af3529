/*
 * Wraps each request in a driver, which writes one kind of value for a given progress, and hands
 * it to the current TweenSystem. Drivers that head for an end value keep it from creation, read
 * the start in Begin and blend the two in Apply. Transform requests pass through OnTransform,
 * which refuses null and names the transform as target; value requests carry no target. Without a
 * running engine the creating calls log an error and return an empty handle.
 */
#include "runtime/tween/Tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"
#include "runtime/tween/CatmullRomPath.h"
#include "runtime/tween/TweenSystem.h"

namespace rt {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

template <class T>
T Mix(T a, T b, float t) {
    return a + (b - a) * t;
}
// Being no template, this overload wins for colours, so they blend through Lerp rather than
// through operators.
Color Mix(Color a, Color b, float t) { return Lerp(a, b, t); }

// A value of any type through a getter and a setter.
template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin() override { from_ = get_(); }
    void Apply(float t) override { set_(Mix(from_, to_, t)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T from_{};
    T to_;
};

// Apply fetches the colour anew each time, so red, green and blue changed by other code during the
// tween are kept.
class AlphaDriver final : public TweenDriver {
public:
    AlphaDriver(std::function<Color()> get, std::function<void(Color)> set, float to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    void Begin() override { from_ = get_().a; }
    void Apply(float t) override { set_(get_().WithAlpha(Mix(from_, to_, t))); }

private:
    std::function<Color()> get_;
    std::function<void(Color)> set_;
    float from_ = 0;
    float to_;
};

Vec3 ReadPosition(const Transform* t, bool local) { return local ? t->localPosition() : t->position(); }
void WritePosition(Transform* t, bool local, Vec3 p) {
    if (local) t->SetLocalPosition(p);
    else t->SetPosition(p);
}

// Some or all axes of a position; the others are read fresh each time, so an x tween and a
// y tween of one object run side by side.
class MoveDriver final : public TweenDriver {
public:
    MoveDriver(Transform* t, bool local, Vec3 to, uint8_t axes) : t_(t), local_(local), axes_(axes), to_(to) {}
    void Begin() override { from_ = ReadPosition(t_, local_); }
    void Apply(float k) override {
        // With all axes set each component is overwritten below, so the read is skipped. Otherwise
        // the current position supplies the axes left out: with kX alone, y and z go back as they
        // were read.
        Vec3 p = axes_ == kAll ? Vec3{} : ReadPosition(t_, local_);
        if (axes_ & kX) p.x = Mix(from_.x, to_.x, k);
        if (axes_ & kY) p.y = Mix(from_.y, to_.y, k);
        if (axes_ & kZ) p.z = Mix(from_.z, to_.z, k);
        WritePosition(t_, local_, p);
    }
    static constexpr uint8_t kX = 1, kY = 2, kZ = 4, kAll = 7;

private:
    Transform* t_;
    bool local_;
    uint8_t axes_;
    Vec3 from_{};
    Vec3 to_;
};

// Blends two rotations at an even angular speed. For orientations 90 degrees apart, dot is cos 45
// = 0.707, and t = 0.5 gives both weights sin 22.5 / sin 45 = 0.541.
Quat Slerp(Quat a, Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    if (dot < 0) {  // the other hemisphere holds the same rotation the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa, wb;
    // For nearly equal rotations sin(angle) approaches zero, and rounding can lift dot above 1,
    // where acos gives NaN. Linear weights avoid both; the normalising below restores unit length.
    if (dot > 0.9995f) {
        wa = 1 - t;
        wb = t;
    } else {
        const float angle = std::acos(dot);
        const float s = std::sin(angle);
        wa = std::sin((1 - t) * angle) / s;
        wb = std::sin(t * angle) / s;
    }
    Quat q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return len > 0 ? Quat{q.x / len, q.y / len, q.z / len, q.w / len} : b;
}

// Shortest blends orientations, so whole turns vanish: 720 degrees is the same end as 0. Euler
// blends the angles and rebuilds the rotation from them, so 0 to 720 at k = 0.25 stands at 180.
class RotateDriver final : public TweenDriver {
public:
    RotateDriver(Transform* t, bool local, Vec3 to, RotationWay mode) : t_(t), local_(local), mode_(mode), to_(to) {}
    void Begin() override {
        from_ = local_ ? t_->localRotation() : t_->rotation();
        // Derived from a rotation, which cannot tell 370 degrees from 10, so an Euler tween counts
        // from the angles given back here.
        fromEuler_ = from_.EulerAngles();
        toQ_ = Quat::Euler(to_);
    }
    void Apply(float k) override {
        const Quat q = mode_ == RotationWay::Shortest ? Slerp(from_, toQ_, k) : Quat::Euler(Mix(fromEuler_, to_, k));
        if (local_) t_->SetLocalRotation(q);
        else t_->SetRotation(q);
    }

private:
    Transform* t_;
    bool local_;
    RotationWay mode_;
    Vec3 to_;
    Quat from_{}, toQ_{};
    Vec3 fromEuler_{};
};

class PathDriver final : public TweenDriver {
public:
    PathDriver(Transform* t, std::vector<Vec3> points, PathOptions options)
        : t_(t), points_(std::move(points)), options_(options) {}
    // Builds the curve only now, because its first point is the current position. A point within
    // 1e-4 of the last one kept is dropped, so no two neighbours coincide: start (0,0,0) with
    // points (0,0,0), (1,0,0), (1,0,0), (2,0,0) leaves three.
    void Begin() override {
        std::vector<Vec3> all{ReadPosition(t_, options_.local)};
        for (const Vec3& p : points_)
            if (Length(p - all.back()) > 1e-4f) all.push_back(p);
        path_ = CatmullRomPath(std::move(all), options_.resolution);
    }
    void Apply(float k) override { WritePosition(t_, options_.local, path_.Evaluate(k)); }

private:
    Transform* t_;
    std::vector<Vec3> points_;
    PathOptions options_;
    CatmullRomPath path_;
};

// Draws all offsets in the constructor, then walks them in straight lines, each taking an equal
// share of the progress. The first and last are zero, so the shake begins and ends at the origin.
// Random numbers are used up at creation, not at the start, so a replay depends on the order of
// creation.
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(Transform* t, float seconds, Vec3 strength, ShakeOptions options, RandomSource& random)
        : t_(t), snapping_(options.snapping) {
        // At least one swing, so offsets_ holds two entries or more, which Apply relies on. A
        // vibrato of 10 over 0.5 seconds gives 5 swings: six entries, the four inner ones random,
        // with fading sizes 0.8, 0.6, 0.4 and 0.2.
        const int swings = std::max(1, static_cast<int>(std::lround(options.vibrato * seconds)));
        offsets_.reserve(static_cast<size_t>(swings) + 1);
        offsets_.push_back({});
        float angle = random.Range(0.0f, 360.0f);
        for (int k = 1; k < swings; ++k) {
            // Roughly back the other way each time, strayed by up to the randomness.
            angle += 180.0f + random.Range(-options.randomness, options.randomness);
            const float size = options.fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(swings) : 1.0f;
            const float z = strength.z != 0 ? random.Range(-1.0f, 1.0f) : 0.0f;
            offsets_.push_back(Vec3{std::cos(angle * kDegToRad) * strength.x, std::sin(angle * kDegToRad) * strength.y,
                                    z * strength.z} *
                               size);
        }
        offsets_.push_back({});
    }
    void Begin() override { origin_ = t_->localPosition(); }
    void Apply(float k) override {
        const float span = static_cast<float>(offsets_.size() - 1);
        // Clamped to keep the index in range. With 5 swings, k = 0.5 gives 2.5, halfway between
        // offsets 2 and 3; at k = 1 the index is held at 4, so i + 1 is the closing zero offset.
        const float at = std::clamp(k, 0.0f, 1.0f) * span;
        const size_t i = std::min(static_cast<size_t>(at), offsets_.size() - 2);
        Vec3 offset = Mix(offsets_[i], offsets_[i + 1], at - static_cast<float>(i));
        if (snapping_) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        t_->SetLocalPosition(origin_ + offset);
    }

private:
    Transform* t_;
    bool snapping_;
    Vec3 origin_{};
    std::vector<Vec3> offsets_;
};

class NoDriver final : public TweenDriver {
public:
    void Apply(float) override {}
};

TweenSystem* System() {
    TweenSystem* system = TweenSystem::Current();
    if (!system) LogError("no running engine to tween on");
    return system;
}

TweenHandle Start(std::unique_ptr<TweenDriver> driver, float seconds, const Object* target) {
    TweenSystem* system = System();
    return system ? system->Create(std::move(driver), seconds, target) : TweenHandle{};
}

// Tests the transform before make runs, so drivers need no null test of their own. make is called
// at once and at most once, which lets callers capture by reference and move out of their
// arguments.
template <class Make>
TweenHandle OnTransform(Transform* t, float seconds, Make&& make) {
    if (!t) {
        LogError("a transform tween needs a transform");
        return {};
    }
    return Start(make(t), seconds, t);
}

TweenHandle Move(Transform* t, bool local, Vec3 to, uint8_t axes, float seconds) {
    return OnTransform(t, seconds, [&](Transform* tr) { return std::make_unique<MoveDriver>(tr, local, to, axes); });
}

}  // namespace

// No target is passed, so Kill finds such a tween only after SetTarget.
TweenHandle Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Start(std::make_unique<ValueDriver<float>>(std::move(get), std::move(set), to), seconds, nullptr);
}
TweenHandle Tweens::Vector(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds) {
    return Start(std::make_unique<ValueDriver<Vec3>>(std::move(get), std::move(set), to), seconds, nullptr);
}
TweenHandle Tweens::Colour(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return Start(std::make_unique<ValueDriver<Color>>(std::move(get), std::move(set), to), seconds, nullptr);
}
TweenHandle Tweens::Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float seconds) {
    return Start(std::make_unique<AlphaDriver>(std::move(get), std::move(set), alpha), seconds, nullptr);
}

// The rt:: reaches past the member of the same name to the helper above. The zeros in the one-axis
// forms are fillers, which MoveDriver ignores because of the axis mask.
TweenHandle Tweens::Move(Transform* t, Vec3 to, float s) { return rt::Move(t, false, to, MoveDriver::kAll, s); }
TweenHandle Tweens::MoveX(Transform* t, float x, float s) { return rt::Move(t, false, {x, 0, 0}, MoveDriver::kX, s); }
TweenHandle Tweens::MoveY(Transform* t, float y, float s) { return rt::Move(t, false, {0, y, 0}, MoveDriver::kY, s); }
TweenHandle Tweens::MoveZ(Transform* t, float z, float s) { return rt::Move(t, false, {0, 0, z}, MoveDriver::kZ, s); }
TweenHandle Tweens::LocalMove(Transform* t, Vec3 to, float s) { return rt::Move(t, true, to, MoveDriver::kAll, s); }
TweenHandle Tweens::LocalMoveX(Transform* t, float x, float s) { return rt::Move(t, true, {x, 0, 0}, MoveDriver::kX, s); }
TweenHandle Tweens::LocalMoveY(Transform* t, float y, float s) { return rt::Move(t, true, {0, y, 0}, MoveDriver::kY, s); }
TweenHandle Tweens::LocalMoveZ(Transform* t, float z, float s) { return rt::Move(t, true, {0, 0, z}, MoveDriver::kZ, s); }

TweenHandle Tweens::Scale(Transform* t, Vec3 to, float seconds) {
    return OnTransform(t, seconds, [&](Transform* tr) {
        return std::make_unique<ValueDriver<Vec3>>([tr] { return tr->localScale(); },
                                                   [tr](Vec3 s) { tr->SetLocalScale(s); }, to);
    });
}

TweenHandle Tweens::Rotate(Transform* t, Vec3 euler, float seconds, RotationWay mode) {
    return OnTransform(t, seconds, [&](Transform* tr) { return std::make_unique<RotateDriver>(tr, false, euler, mode); });
}
TweenHandle Tweens::LocalRotate(Transform* t, Vec3 euler, float seconds, RotationWay mode) {
    return OnTransform(t, seconds, [&](Transform* tr) { return std::make_unique<RotateDriver>(tr, true, euler, mode); });
}

TweenHandle Tweens::Path(Transform* t, std::vector<Vec3> points, float seconds, PathOptions options) {
    if (points.empty()) LogWarning("a path tween without points stays where it is");
    return OnTransform(t, seconds,
                       [&](Transform* tr) { return std::make_unique<PathDriver>(tr, std::move(points), options); });
}

TweenHandle Tweens::ShakePosition(Transform* t, float seconds, Vec3 strength, ShakeOptions options) {
    // Tested first, as the driver's constructor needs the engine's random source.
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        LogError("no running engine to tween on");
        return {};
    }
    // Linear keeps all swings equally long; a curved ease would stretch some and squeeze others.
    return OnTransform(t, seconds,
                       [&](Transform* tr) {
                           return std::make_unique<ShakeDriver>(tr, seconds, strength, options, engine->random());
                       })
        .SetEase(Ease::Linear);
}

TweenHandle Tweens::Sequence() {
    TweenSystem* system = System();
    return system ? system->CreateSequence() : TweenHandle{};
}

TweenHandle Tweens::Delay(float seconds) { return Start(std::make_unique<NoDriver>(), seconds, nullptr).SetEase(Ease::Linear); }

// Without an engine or with a null target this returns 0 and logs nothing. Transform tweens carry
// the transform as target, so a game object needs a second pass: one tween tied to the object and
// two to its transform give 3.
int Tweens::Kill(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    if (!system || !target) return 0;
    int killed = system->KillAll(target, complete);
    if (auto* go = dynamic_cast<const GameObject*>(target)) killed += system->KillAll(go->transform(), complete);
    return killed;
}

}  // namespace rt
