/*
 * Steps the layers of a controller and applies the result to the hierarchy. SetController and
 * Rebind fill `layers_`, and StartState puts a new state into one of them for Play, CrossFade and
 * transitions alike. Once per frame Advance moves each layer's time, fires the events passed,
 * samples clips into `values_` and checks transitions; the properties are written only after the
 * last layer. Clips reach properties through `bindings_`, shared by index with `values_`,
 * `written_` and each layer's `fadeBase`. Event handlers run in the middle of this and may change
 * the layers or the controller, which explains much of the order in Advance.
 */
#include "runtime/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/Transform.h"
#include "runtime/animation/AnimationSystem.h"

namespace rt {
namespace {

// A clip overrides the state's own length and loop flag; those two fields count only for a state
// without a clip.
float StateLength(const AnimatorState& s) { return s.clip ? s.clip->length : s.length; }
bool StateLoops(const AnimatorState& s) { return s.clip ? s.clip->loop : s.loop; }
// Never zero, so a state of no length completes at its first advance.
int64_t LengthNs(const AnimatorState& s) { return std::max<int64_t>(SecondsToNs(StateLength(s)), 1); }
float Normalized(const AnimatorState& s, int64_t timeNs) {
    return static_cast<float>(static_cast<double>(timeNs) / static_cast<double>(LengthNs(s)));
}
// A factor of exactly 1 skips the trip through double, so unscaled time adds up in whole
// nanoseconds without rounding.
int64_t Scaled(int64_t ns, float factor) {
    return factor == 1.0f ? ns : std::llround(static_cast<double>(ns) * static_cast<double>(factor));
}
int64_t CurrentFrame() { return Engine::Current().clock().frame; }

}  // namespace

void Animator::Awake() {
    system_ = &Engine::Current().animation();
    system_->Register(this);
}

void Animator::OnEnable() { SyncStepping(); }
void Animator::OnDisable() { SyncStepping(); }

// Called after whatever can change whether this animator needs steps: enabling, disabling,
// starting, stopping or resetting a layer. Before Awake there is no system yet and the call does
// nothing.
void Animator::SyncStepping() {
    if (system_) system_->Sync(this);
}

bool Animator::playing() const {
    return std::any_of(layers_.begin(), layers_.end(), [](const Layer& run) { return run.state >= 0; });
}

// Bind comes first because it records the pose as it is now, before a state of the new controller
// has been sampled over it. ResetLayers then replaces every layer, since state indices of the old
// controller mean nothing in the new one.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters) parameters_.push_back(p.defaultValue);
    Bind();
    ResetLayers();
}

// Null for a missing controller, a layer out of range or a state of -1, so callers test one
// pointer for "plays nothing". The pointer leads into the controller and lasts only as long as
// that does.
const AnimatorState* Animator::StateAt(int layer, int state) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(controller_->layers.size())) return nullptr;
    const auto& states = controller_->layers[static_cast<size_t>(layer)].states;
    return state >= 0 && state < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state)] : nullptr;
}

// A negative `layer` searches all layers in order and the first match wins. On failure the two
// outputs are left unset, so they may be read only after a true result.
bool Animator::Find(std::string_view name, int layer, int& outLayer, int& outState) const {
    if (!controller_) return false;
    for (int l = 0; l < static_cast<int>(controller_->layers.size()); ++l) {
        if (layer >= 0 && l != layer) continue;
        const auto& states = controller_->layers[static_cast<size_t>(l)].states;
        for (int s = 0; s < static_cast<int>(states.size()); ++s)
            if (states[static_cast<size_t>(s)].name == name) {
                outLayer = l;
                outState = s;
                return true;
            }
    }
    return false;
}

bool Animator::HasState(std::string_view state) const {
    int l, s;
    return Find(state, -1, l, s);
}

// Starts every layer afresh. A default name that matches no state leaves index 0, the first state.
// With `playsDefaultState_` off the layer stays at -1 and plays nothing.
void Animator::ResetLayers() {
    layers_.assign(controller_ ? controller_->layers.size() : 0, Layer{});
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorLayer& layer = controller_->layers[l];
        Layer& run = layers_[l];
        // Marks the layer as started in this frame, so Advance samples it at time 0 before moving
        // it.
        run.startedFrame = CurrentFrame();
        if (!playsDefaultState_ || layer.states.empty()) continue;
        run.state = 0;
        for (size_t s = 0; s < layer.states.size(); ++s)
            if (layer.states[s].name == layer.defaultState) run.state = static_cast<int>(s);
    }
    SyncStepping();
}

// The single way into a new state. An unknown name returns before anything is touched, so the
// layer goes on with what it played.
bool Animator::StartState(std::string_view state, int layer, float normalizedTime, float fadeSeconds) {
    int l, s;
    if (!Find(state, layer, l, s)) {
        LogError("animator on '" + name() + "' has no state '" + std::string(state) + "'");
        return false;
    }
    Layer& run = layers_[static_cast<size_t>(l)];
    const AnimatorState& next = *StateAt(l, s);
    // A fade needs a state to fade from; on an idle layer CrossFade acts as Play.
    if (fadeSeconds > 0 && run.state >= 0) {
        run.previous = run.state;
        run.previousTimeNs = run.timeNs;
        run.fadeNs = 0;
        run.fadeLengthNs = SecondsToNs(fadeSeconds);
        // Keeps the value of every binding at this moment. A property that the new state animates
        // and the old one does not then blends from this fixed value, not from its own output of
        // the frame before.
        run.fadeBase.resize(bindings_.size());
        for (size_t b = 0; b < bindings_.size(); ++b) run.fadeBase[b] = Read(bindings_[b]);
    } else {
        run.previous = -1;
    }
    run.state = s;
    // Turns the normalized start into time: 0.25 in a state of 2 seconds gives 500,000,000 ns. A
    // negative start counts as 0.
    run.timeNs = std::llround(static_cast<double>(std::max(normalizedTime, 0.0f)) * static_cast<double>(LengthNs(next)));
    run.startedFrame = CurrentFrame();
    run.completed = false;
    // Lets the first step include events that lie exactly at the start time, which FireEvents
    // otherwise leaves out.
    run.firstAdvance = true;
    SyncStepping();
    return true;
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    return StartState(state, layer, normalizedTime, 0);
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    return StartState(state, layer, normalizedTime, seconds);
}

void Animator::StopLayer(int layer) {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
    // A default Layer has state -1 and no fade source, so a running cross-fade ends as well.
    layers_[static_cast<size_t>(layer)] = Layer{};
    SyncStepping();
}

// The name in the result is a view into the controller's own string. Copy it before replacing the
// controller.
AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const Layer& run = layers_[static_cast<size_t>(layer)];
    const AnimatorState* s = StateAt(layer, run.state);
    if (!s) return {};
    return AnimatorStateInfo{s->name, Normalized(*s, run.timeNs), StateLength(*s), StateLoops(*s)};
}

float Animator::GetCurrentTime() const {
    const AnimatorStateInfo info = GetCurrentState(0);
    return info.length * info.normalizedTime;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::ParameterIndex(std::string_view name, AnimatorParameter::Kind kind) const {
    // Name and kind must both match: asking for a bool under the name of an int parameter warns
    // and gives -1, which setters ignore and getters turn into false or 0.
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            if (controller_->parameters[i].name == name && controller_->parameters[i].kind == kind)
                return static_cast<int>(i);
    LogWarning("animator on '" + this->name() + "' has no " + (kind == AnimatorParameter::Kind::Bool ? "bool" : "int") +
               " parameter '" + std::string(name) + "'");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name, AnimatorParameter::Kind::Bool); i >= 0) parameters_[static_cast<size_t>(i)] = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameter::Kind::Bool);
    return i >= 0 && parameters_[static_cast<size_t>(i)] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParameterIndex(name, AnimatorParameter::Kind::Int); i >= 0) parameters_[static_cast<size_t>(i)] = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorParameter::Kind::Int);
    return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0;
}

// Takes at most one transition per call, the first in list order that qualifies, so the order in
// the controller is the priority. StartState replaces the layer's state, hence the return right
// after it.
void Animator::TakeTransitions(int layer) {
    const AnimatorLayer& def = controller_->layers[static_cast<size_t>(layer)];
    const Layer& run = layers_[static_cast<size_t>(layer)];
    const AnimatorState* current = StateAt(layer, run.state);
    for (const AnimatorTransition& t : def.transitions) {
        if (!t.from.empty() && (!current || current->name != t.from)) continue;
        // Without this, an "any state" transition whose condition stays true would restart its own
        // target in every frame.
        if (t.from.empty() && current && current->name == t.to) continue;
        // The normalized time is not wrapped. An exit time of 0.75 in a looping state of 2 seconds
        // is reached at 1.5 seconds and stays reached in all later cycles.
        if (t.exitTime && (!current || Normalized(*current, run.timeNs) < *t.exitTime)) continue;
        // An empty condition list holds, so such a transition depends on `from` and the exit time
        // alone.
        const bool holds = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
            // A parameter that the controller lacks counts as 0: IsFalse and Equals 0 hold for it.
            int value = 0;
            for (size_t i = 0; i < controller_->parameters.size(); ++i)
                if (controller_->parameters[i].name == c.parameter) value = parameters_[i];
            switch (c.op) {
                case AnimatorCondition::Op::IsTrue: return value != 0;
                case AnimatorCondition::Op::IsFalse: return value == 0;
                case AnimatorCondition::Op::Equals: return value == c.value;
                case AnimatorCondition::Op::NotEquals: return value != c.value;
                case AnimatorCondition::Op::Greater: return value > c.value;
                case AnimatorCondition::Op::Less: return value < c.value;
            }
            return false;
        });
        if (holds) {
            StartState(t.to, layer, 0, t.duration);
            return;
        }
    }
}

// ---- bindings --------------------------------------------------------------------------------

void Animator::RegisterProperty(std::string path, std::string name, std::function<float()> get,
                                std::function<void(float)> set) {
    customs_.push_back(Custom{std::move(path), std::move(name), std::move(get), std::move(set)});
    // Curves bound before this property existed have no index into `customs_`, so everything is
    // bound again. That also records the defaults anew, from the pose at this moment.
    if (controller_) Bind();
}

// Curves of different clips that drive the same property share one binding, and so one slot in
// `values_`. This is what lets layers and cross-fades blend with each other. The newlines keep
// neighbouring parts of the key apart.
int Animator::BindingFor(const AnimationCurve& curve) {
    std::string key = curve.path + '\n' + std::string(PropertyName(curve.property)) + '\n' + curve.custom;
    for (size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].key == key) return static_cast<int>(i);
    Binding b;
    b.property = curve.property;
    b.key = std::move(key);
    Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
    // The binding is added even without a target, so that the ids stay parallel to the clip's
    // curves. For a transform property it then reads as 0 and its writes do nothing.
    if (!target) LogWarning("animator on '" + name() + "' finds no child '" + curve.path + "'");
    b.target = target;
    if (curve.property == AnimatedProperty::Custom) {
        for (size_t i = 0; i < customs_.size(); ++i)
            if (customs_[i].path == curve.path && customs_[i].name == curve.custom) b.custom = static_cast<int>(i);
        if (b.custom < 0) LogWarning("animator on '" + name() + "' has no property '" + curve.custom + "'");
    }
    // Read before this binding is first written; Rebind returns the property to this value.
    b.defaultValue = Read(b);
    bindings_.push_back(std::move(b));
    return static_cast<int>(bindings_.size() - 1);
}

// Rebuilds all bindings from the controller. For each clip `curveBindings_` holds one id per curve
// in curve order, which Sample relies on when it uses the same index for both.
void Animator::Bind() {
    bindings_.clear();
    curveBindings_.clear();
    clipIndex_.clear();
    if (controller_)
        for (const AnimatorLayer& layer : controller_->layers)
            for (const AnimatorState& state : layer.states) {
                // A clip used by several states is bound once, and `clipIndex_` finds its ids by
                // the clip's address.
                if (!state.clip || clipIndex_.count(state.clip.get())) continue;
                std::vector<int> ids;
                for (const AnimationCurve& curve : state.clip->curves) ids.push_back(BindingFor(curve));
                clipIndex_[state.clip.get()] = curveBindings_.size();
                curveBindings_.push_back(std::move(ids));
            }
    values_.assign(bindings_.size(), 0);
    written_.assign(bindings_.size(), 0);
}

float Animator::Read(const Binding& b) const {
    if (b.property == AnimatedProperty::Custom) {
        const Custom* c = b.custom >= 0 ? &customs_[static_cast<size_t>(b.custom)] : nullptr;
        return c && c->get ? c->get() : 0;
    }
    const Transform* t = b.target.Get();
    if (!t) return 0;
    const Vec3 p = t->localPosition(), r = t->localEulerAngles(), s = t->localScale();
    switch (b.property) {
        case AnimatedProperty::PositionX: return p.x;
        case AnimatedProperty::PositionY: return p.y;
        case AnimatedProperty::PositionZ: return p.z;
        case AnimatedProperty::RotationX: return r.x;
        case AnimatedProperty::RotationY: return r.y;
        case AnimatedProperty::RotationZ: return r.z;
        case AnimatedProperty::ScaleX: return s.x;
        case AnimatedProperty::ScaleY: return s.y;
        case AnimatedProperty::ScaleZ: return s.z;
        case AnimatedProperty::Active: return t->gameObject()->activeSelf() ? 1.0f : 0.0f;
        case AnimatedProperty::Custom: break;
    }
    return 0;
}

// Transform setters take whole vectors, so one axis is replaced in the current vector and the
// other two keep their values.
void Animator::Write(const Binding& b, float v) {
    if (b.property == AnimatedProperty::Custom) {
        if (b.custom >= 0 && customs_[static_cast<size_t>(b.custom)].set) customs_[static_cast<size_t>(b.custom)].set(v);
        return;
    }
    Transform* t = b.target.Get();
    if (!t) return;
    auto axis = [](Vec3 a, int i, float value) {
        (i == 0 ? a.x : i == 1 ? a.y : a.z) = value;
        return a;
    };
    // The arithmetic relies on AnimatedProperty listing position, rotation and scale first, each
    // as X, Y, Z. With PositionX at 0, RotationY is 4, and 4 - 3 = 1 selects y. Active is on above
    // 0.5, and SetActive is called only when that differs from the object's present state.
    const int p = static_cast<int>(b.property);
    if (b.property <= AnimatedProperty::PositionZ) t->SetLocalPosition(axis(t->localPosition(), p, v));
    else if (b.property <= AnimatedProperty::RotationZ) t->SetLocalEulerAngles(axis(t->localEulerAngles(), p - 3, v));
    else if (b.property <= AnimatedProperty::ScaleZ) t->SetLocalScale(axis(t->localScale(), p - 6, v));
    else if (b.property == AnimatedProperty::Active && t->gameObject()->activeSelf() != (v > 0.5f))
        t->gameObject()->SetActive(v > 0.5f);
}

// ---- stepping --------------------------------------------------------------------------------

void Animator::Sample(const AnimatorState& state, int64_t timeNs, float weight, const std::vector<float>* base) {
    if (!state.clip) return;
    const auto found = clipIndex_.find(state.clip.get());
    if (found == clipIndex_.end()) return;
    const int64_t lengthNs = LengthNs(state);
    // At 2.5 seconds a looping clip of 2 seconds is sampled at 0.5, a non-looping one at 2, its
    // last frame.
    const int64_t clipNs = StateLoops(state) ? timeNs % lengthNs : std::min(timeNs, lengthNs);
    const float time = static_cast<float>(static_cast<double>(clipNs) * 1e-9);
    const std::vector<int>& ids = curveBindings_[found->second];
    for (size_t i = 0; i < ids.size(); ++i) {
        const size_t b = static_cast<size_t>(ids[i]);
        const float v = state.clip->curves[i].Sample(time);
        if (weight >= 1) {
            values_[b] = v;
        } else {
            // The blend starts from what this step already wrote, else from the pose kept when the
            // fade began, else from the live property. With 10 written, a sample of 20 and weight
            // 0.25, the result is 12.5.
            const float from = written_[b] ? values_[b] : base && b < base->size() ? (*base)[b] : Read(bindings_[b]);
            values_[b] = from + (v - from) * weight;
        }
        written_[b] = 1;
    }
}

// Fires events later than `fromNs` and up to and including `toNs`, so an event on the border of
// two steps fires once. Time that stands still or runs backwards fires none.
void Animator::FireEvents(const AnimatorState& state, int64_t fromNs, int64_t toNs, bool inclusiveStart) {
    if (!state.clip || state.clip->events.empty() || toNs <= fromNs) return;
    const int64_t lengthNs = LengthNs(state);
    const bool loop = StateLoops(state);
    // Walk the cycles the step crossed; a finished non-looping state has only the first.
    const int64_t firstCycle = fromNs / lengthNs, lastCycle = loop ? toNs / lengthNs : 0;
    // Names are collected before the first call, so every event due in this step is delivered even
    // if an early handler plays another state.
    std::vector<std::string> due;
    for (int64_t cycle = loop ? firstCycle : 0; cycle <= lastCycle; ++cycle)
        for (const AnimationEvent& e : state.clip->events) {
            // For a loop of 1 second stepped from 0.9 to 1.2, cycles 0 and 1 are checked. An event
            // at 0.1 lies at 0.1 and 1.1, and only the second is due.
            const int64_t at = cycle * lengthNs + SecondsToNs(e.time);
            if ((at > fromNs || (inclusiveStart && at == fromNs)) && at <= toNs) due.push_back(e.handler);
        }
    for (const std::string& handler : due) {
        const auto h = handlers_.find(handler);
        if (h != handlers_.end() && h->second) {
            // Calls a copy, because a handler may replace its own entry through SetEventHandler
            // and would otherwise destroy the function that is running.
            std::function<void()> call = h->second;
            call();
        } else if (std::find(warnedHandlers_.begin(), warnedHandlers_.end(), handler) == warnedHandlers_.end()) {
            // Each missing name is reported once per animator, not on every loop of the clip.
            warnedHandlers_.push_back(handler);
            LogWarning("animator on '" + name() + "' has no handler for the event '" + handler + "'");
        }
    }
}

void Animator::SetEventHandler(std::string name, std::function<void()> handler) {
    handlers_[std::move(name)] = std::move(handler);
}

void Animator::Advance(int64_t scaledDeltaNs, int64_t unscaledDeltaNs) {
    if (!controller_) return;
    const std::shared_ptr<const AnimatorController> keep = controller_;  // handlers may replace it
    const int64_t delta = unscaled_ ? unscaledDeltaNs : scaledDeltaNs;
    const int64_t frame = CurrentFrame();
    // Only properties sampled in this step are written at the end; the rest stay as other code
    // left them.
    std::fill(written_.begin(), written_.end(), 0);
    std::vector<std::string> completed;
    for (int l = 0; l < static_cast<int>(layers_.size()) && controller_ == keep; ++l) {
        Layer& run = layers_[static_cast<size_t>(l)];
        const AnimatorState* state = StateAt(l, run.state);
        if (!state) continue;
        if (run.startedFrame != frame) {
            const int64_t from = run.timeNs;
            // Both speeds multiply: a delta of 20 ms at animator speed 2 and state speed 1.5 adds
            // 60 ms. A negative speed stops at the start of the state.
            run.timeNs = std::max<int64_t>(run.timeNs + Scaled(delta, speed_ * state->speed), 0);
            if (const AnimatorState* previous = StateAt(l, run.previous)) {
                run.previousTimeNs += Scaled(delta, speed_ * previous->speed);
                // The fade runs on the plain delta, so it takes its stated seconds whatever the
                // speeds are, even at speed 0.
                run.fadeNs += delta;
                if (run.fadeNs >= run.fadeLengthNs) run.previous = -1;
            }
            const bool inclusive = run.firstAdvance;
            // Cleared before the events fire: a handler that plays a state on this layer sets it
            // again, and clearing it afterwards would undo that.
            run.firstAdvance = false;
            FireEvents(*state, from, run.timeNs, inclusive);
            // `layers_` now belongs to the new controller, so neither `run` nor the layer index
            // may be used further.
            if (controller_ != keep) break;
        }
        Layer& now = layers_[static_cast<size_t>(l)];  // events may have played another state
        state = StateAt(l, now.state);
        if (!state) continue;
        if (const AnimatorState* previous = StateAt(l, now.previous)) {
            // The source goes in first at full weight; the new state then blends over it by the
            // share of the fade that has passed.
            Sample(*previous, now.previousTimeNs, 1, nullptr);
            Sample(*state, now.timeNs,
                   static_cast<float>(static_cast<double>(now.fadeNs) / static_cast<double>(now.fadeLengthNs)),
                   &now.fadeBase);
        } else {
            Sample(*state, now.timeNs, 1, nullptr);
        }
        if (!StateLoops(*state) && !now.completed && Normalized(*state, now.timeNs) > 1) {
            now.completed = true;
            completed.push_back(state->name);
        }
        // Checked after sampling, so this step still shows the old state, and one started here is
        // first sampled in the next.
        TakeTransitions(l);
    }
    // After a change of controller `values_` and `bindings_` are those of the new one, and nothing
    // sampled here belongs to them.
    if (controller_ == keep)
        for (size_t b = 0; b < bindings_.size(); ++b)
            if (written_[b]) Write(bindings_[b], values_[b]);
    // Raised last, when the pose is on the object and the layers are no longer being walked, so
    // listeners may play states or replace the controller.
    for (const std::string& state : completed) stateCompleted.Raise(state);
}

// Writes every binding's default, also for properties that the current states do not animate.
// Event handlers and registered properties are kept.
void Animator::Rebind() {
    for (const Binding& b : bindings_) Write(b, b.defaultValue);
    parameters_.clear();
    if (controller_)
        for (const AnimatorParameter& p : controller_->parameters) parameters_.push_back(p.defaultValue);
    ResetLayers();
}

}  // namespace rt
