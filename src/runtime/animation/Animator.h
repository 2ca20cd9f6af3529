// Plays the states of a controller on its object and children. Each layer has one current
// state; its time advances by the frame's delta times the animator's and the state's speed in
// the loop's animation phase, and the state's clip is sampled onto the bound properties.
//
// Normalized time is the state's time over its length: 0 at its start, 1 after one length, and
// it keeps rising past 1 both while a looping state repeats and while a finished state holds
// its last frame. A non-looping state completes in the first animation phase in which its
// normalized time is above 1; `stateCompleted` is raised then, once per play.
//
// A state played during a frame is sampled at its start time in that frame's animation phase
// and first advanced in the next frame. A disabled animator, or one on an inactive object,
// neither advances nor samples.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/animation/SteppingList.h"

namespace rt {

class AnimationSystem;
class Transform;

struct AnimatorStateInfo {
    std::string_view name;    ///< empty when the layer has no state
    float normalizedTime = 0;
    float length = 0;         ///< seconds
    bool loop = false;
};

class Animator : public Component {
public:
    void Awake() override;
    // The animation system steps it only while it is active and a layer has a state.
    void OnEnable() final;
    void OnDisable() final;

    /// Binds the controller's curves to this object's hierarchy, records their current values as
    /// the default pose and starts every layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    /// Plays the state from `normalizedTime` on `layer`, or on the first layer that has it
    /// (-1). A name that no layer has logs an error, changes nothing and returns false.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// As Play, blending from what the layer plays now over `seconds`.
    bool CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
    bool HasState(std::string_view state) const;

    /// Multiplies every state's speed; 0 holds the current state at its normalized time.
    void SetSpeed(float speed) { speed_ = speed; }
    float speed() const { return speed_; }
    /// Runs on unscaled time: the global time scale does not slow it.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Some layer has a current state, finished or not.
    bool playing() const;
    /// The current state of a layer; an empty name for a layer out of range or without states.
    AnimatorStateInfo GetCurrentState(int layer = 0) const;
    /// The length in seconds of the current state of the first layer times its normalized time.
    float GetCurrentTime() const;

    /// Puts every bound property back to its default pose, the parameters to their defaults and
    /// every layer back to its default state at its start.
    void Rebind();

    /// Animation events call the handler of their name; an event without one logs a warning.
    void SetEventHandler(std::string name, std::function<void()> handler);
    /// A property for Custom curves: `set` receives sampled values, `get` gives the default.
    void RegisterProperty(std::string path, std::string name, std::function<float()> get,
                          std::function<void(float)> set);

    /// Raised with the state's name when a non-looping state completes.
    Event<std::string_view> stateCompleted;

    /// Called by the animation system once per frame.
    void Advance(int64_t scaledDeltaNs, int64_t unscaledDeltaNs);

protected:
    /// Off: layers start with no state until one is played (plain clip players).
    void SetPlaysDefaultState(bool plays) { playsDefaultState_ = plays; }
    /// The layer plays nothing from now on.
    void StopLayer(int layer);

private:
    friend class AnimationSystem;

    struct Binding {
        Handle<Transform> target;
        AnimatedProperty property;
        std::string key;  // path and custom name, to find it again
        int custom = -1;  // index into customs_
        float defaultValue = 0;
    };
    struct Custom {
        std::string path, name;
        std::function<float()> get;
        std::function<void(float)> set;
    };
    struct Layer {
        int state = -1;
        int64_t timeNs = 0;
        int64_t startedFrame = -1;
        bool completed = false;
        bool firstAdvance = true;
        int previous = -1;  // cross-fade source
        int64_t previousTimeNs = 0;
        int64_t fadeNs = 0, fadeLengthNs = 0;
        std::vector<float> fadeBase;  // the pose when the fade began, for what the source leaves alone
    };

    const AnimatorState* StateAt(int layer, int state) const;
    bool Find(std::string_view name, int layer, int& outLayer, int& outState) const;
    bool StartState(std::string_view state, int layer, float normalizedTime, float fadeSeconds);
    void Bind();
    int BindingFor(const AnimationCurve& curve);
    float Read(const Binding& b) const;
    void Write(const Binding& b, float value);
    void Sample(const AnimatorState& state, int64_t timeNs, float weight, const std::vector<float>* base);
    void FireEvents(const AnimatorState& state, int64_t fromNs, int64_t toNs, bool inclusiveStart);
    void TakeTransitions(int layer);
    int ParameterIndex(std::string_view name, AnimatorParameter::Kind kind) const;
    void ResetLayers();
    void SyncStepping();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<Binding> bindings_;
    std::vector<std::vector<int>> curveBindings_;  // per clip seen, in bind order
    std::unordered_map<const AnimationClip*, size_t> clipIndex_;
    std::vector<Custom> customs_;
    std::vector<int> parameters_;
    std::vector<float> values_;
    std::vector<uint8_t> written_;
    std::unordered_map<std::string, std::function<void()>> handlers_;
    std::vector<std::string> warnedHandlers_;
    float speed_ = 1;
    bool unscaled_ = false;
    bool playsDefaultState_ = true;
    AnimationSystem* system_ = nullptr;
    SteppingSlot stepping_;
};

}  // namespace rt
