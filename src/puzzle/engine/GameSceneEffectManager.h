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

/// A banner that plays its animation once; done when the animation's length has run.
class PlayOnceSceneEffect : public GameSceneEffectBase {
public:
    /// The length of the banners' "PLAY" state.
    static constexpr float kPlayLength = 1.2f;

    void Play() override;
    void UpdateMe(float delta) override;

private:
    float _remain = 0;
};

/// The combo toast of a turn; a combo of 2 or less shows nothing and is done at once.
class ComboToastEffect : public PlayOnceSceneEffect {
public:
    explicit ComboToastEffect(int combocount) : _intCombo(combocount) {}
    void Play() override;
    int combo() const { return _intCombo; }

private:
    int _intCombo;
};

/// The banner shown before the board is shuffled.
class ShuffleEffect : public PlayOnceSceneEffect {};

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

    /// The turn's combo toast (none for 2 combos or fewer); the engine waits for it when asked.
    void AddComboToastEffect(int combocount, bool isenginewaitforit);
    /// The shuffle banner, always waited for.
    void AddShuffleEffect();

    /// Runs the frame step with `delta` seconds.
    void Step(float delta);

    const std::vector<std::unique_ptr<GameSceneEffectBase>>& effects() const { return _listEffects; }
    const std::vector<std::unique_ptr<GameSceneEffectBase>>& independentEffects() const { return _listIndependentEffects; }

private:
    void AddCollectThrow(std::shared_ptr<CollectData> data, rt::Vec3 start, float flightTime);

    std::vector<std::unique_ptr<GameSceneEffectBase>> _listEffects;
    std::vector<std::unique_ptr<GameSceneEffectBase>> _listIndependentEffects;
};
