// The collect throws: a collected piece flies from the board to its goal icon in the HUD. The
// target's real count dropped when the throw was made; its shown count drops when the flight's
// x tween lands. The plain throw shows the target's icon; the skeletal members show their piece's
// visual from the scene pool, play its goal animation and pop and rise before the flight.
#pragma once

#include <memory>
#include <string>

#include "puzzle/engine/GameSceneEffectBase.h"

class CollectData;

namespace rt {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace rt

/// The plain throw of every collected piece or layer without a throw of its own.
class CollectThrowEffect : public GameSceneEffectBase {
public:
    CollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, float rotation, float startscale, float finishscale);
    /// Turns back, then flies on a curve to the icon while shrinking to the final scale.
    void Play() override;
    /// The landing: done, and the shown count drops by one.
    void OnThrowComplete();

    rt::Vec3 destination() const { return _v3Dest; }
    float finalScale() const { return _fScale; }

private:
    rt::Handle<rt::SpriteRenderer> _srSkin;
    std::shared_ptr<CollectData> _data;
    rt::Vec3 _v3Dest;
    float _fScale;
};

/// What tells the skeletal members apart.
struct CollectThrowPrelude {
    std::string visual;     ///< the scene pool's visual
    std::string goal;       ///< the animation played once at the start
    float popScale = 0;     ///< the scale popped to with the turn back; 0 for neither
    float riseTime = 0.6f;  ///< seconds of the rise of 30 before the flight
    float finalScale = 0.5f;
    rt::Vec2 offset;        ///< added to the start
};

/// The flight of the members with a skeletal visual, after their prelude.
class PreludeCollectThrowEffect : public PooledSceneEffect {
public:
    /// Seconds from Play to the start of the flight, and of the flight.
    static constexpr float kFlightDelay = 0.6f;
    static constexpr float kFlightTime = 1.0f;
    /// How far the visual rises before it flies.
    static constexpr float kRise = 30.0f;

    void Play() override;
    /// The landing: done, and the shown count drops by one.
    void OnThrowComplete();

    rt::Vec3 destination() const { return _v3Dest; }
    const CollectThrowPrelude& prelude() const { return _prelude; }

protected:
    PreludeCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, CollectThrowPrelude prelude);

    rt::Handle<rt::SkeletonAnimation> _skeletonSkin;
    std::shared_ptr<CollectData> _data;
    rt::Vec3 _v3Start;
    rt::Vec3 _v3Dest;

private:
    CollectThrowPrelude _prelude;
};

class BringdownCollectThrowEffect : public PreludeCollectThrowEffect {
public:
    BringdownCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, int color);
    /// "BRINGDOWN" and the colour's word for colours 1 to 6, else "BRINGDOWN" alone.
    static std::string ColorName(int color);

private:
    int _intColor;
    std::string _strColor;
};

/// A gold bar of sizeX × sizeY cells.
class HiddenObjectThrowEffect : public PreludeCollectThrowEffect {
public:
    HiddenObjectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, rt::Vec2 size);
    /// Also plays the gold bar's collect sound.
    void Play() override;

private:
    int _sizeX, _sizeY;
    float _fScale;
};

/// A jack-in-the-box truck.
class IceCreamCollectThrowEffect : public PreludeCollectThrowEffect {
public:
    IceCreamCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start);
};

/// A big plate, starting where the piece of its remaining health sat on it.
class LipstickThrowEffect : public PreludeCollectThrowEffect {
public:
    LipstickThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, int health);
    /// The offset of the start by the plate's health 0 to 6; none for other values.
    static rt::Vec2 StartOffset(int health);
};

/// A box.
class SlimeBearCollectThrowEffect : public PreludeCollectThrowEffect {
public:
    SlimeBearCollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start);
};
