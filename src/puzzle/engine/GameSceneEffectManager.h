// The effects that leave the board. This form carries the counting of the collect throws: each
// lowers its target's real count at once and its shown count when the flight lands, after the
// flight's time; the effect the engine must wait for holds IsStable() until it lands.
#pragma once

#include <memory>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "runtime/Math.h"

class CollectData;

class GameSceneEffectBase {
public:
    virtual ~GameSceneEffectBase() = default;
    virtual void Destroy() {}
    virtual void Play() { isDone = false; }
    virtual void UpdateMe(float delta) = 0;

    bool isDone = false;
};

/// A collected piece on its way to its goal icon.
class CollectThrowEffect : public GameSceneEffectBase {
public:
    /// Seconds from the start to the landing: the plain flight, and the flight after the
    /// prelude of the skeletal members.
    static constexpr float kFlightTime = 1.0f;
    static constexpr float kPreludeFlightTime = 1.6f;

    CollectThrowEffect(std::shared_ptr<CollectData> data, rt::Vec3 start, float flightTime);
    void UpdateMe(float delta) override;
    /// The landing: the shown count drops by one.
    void OnThrowComplete();

private:
    std::shared_ptr<CollectData> _data;
    rt::Vec3 _v3Start;
    float _remain;
};

class GameSceneEffectManager : public Brimlet::SingletonForGameObject<GameSceneEffectManager> {
public:
    /// Each frame: steps the effects, then disposes of those that are done.
    void Update() override;

    /// No effect the engine waits for is running.
    bool IsStable() const { return _listEffects.empty(); }

    void AddDefaultCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float rotation, float startscale,
                                float finishscale);
    void AddBringdownCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int color);
    void AddSlimeBearCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start);
    void AddIceCreamCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start);
    void AddLipstickCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, int health);
    void AddHiddenObjectCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, rt::Vec2 size);

    /// Runs the frame step with `delta` seconds.
    void Step(float delta);

private:
    void AddCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float flightTime);

    std::vector<std::unique_ptr<GameSceneEffectBase>> _listEffects;
    std::vector<std::unique_ptr<GameSceneEffectBase>> _listIndependentEffects;
};
