/*
 * Turns JSON text into shared, read-only skeleton and animator data. The Load functions read a
 * file through LoadFile and pass its text to the matching Parse function, which checks it with
 * Reader::Open, fills a plain structure list by list and hands it to Finish. A problem in a field
 * does not stop the reading: the parse's one Reader records it, and Finish then chooses between
 * the finished object and a logged nullptr. Lists are read in order of dependency, since bones,
 * slots and clips are looked up by name in what has been read so far.
 */
#include "runtime/animation/AnimationJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/FileRead.h"
#include "runtime/JsonDepth.h"
#include "runtime/Log.h"

namespace rt {
namespace {

using Json = nlohmann::json;
// The one format number accepted; Open also takes a file without a "format" field as this one.
constexpr int kFormat = 1;

// Reads fields with defaults and keeps the first problem found; any problem rejects the file.
class Reader {
public:
    // Empty means no problem so far, so a reason given to Fail must not be empty.
    std::string problem;

    void Fail(const std::string& why) {
        // One mistake can cause others: a bone without its name also makes the slots that refer to
        // it fail. The first reason is the one nearest the cause.
        if (problem.empty()) problem = why;
    }
    bool ok() const { return problem.empty(); }

    // In this JSON library, find on a value that is not an object gives end(). A list element such
    // as 5 therefore reads as an object without fields: required ones fail, the others take their
    // fallback. The readers below rely on the same behaviour.
    float Number(const Json& j, const char* key, float fallback, bool required = false) {
        const auto it = j.find(key);
        if (it == j.end()) {
            if (required) Fail(std::string("'") + key + "' is missing");
            return fallback;
        }
        if (!it->is_number()) {
            Fail(std::string("'") + key + "' is not a number");
            return fallback;
        }
        const double value = it->get<double>();
        // Written as a negated <= so that NaN fails too. The test has to come before the cast:
        // 1e300 fits a double but not a float, and converting a value out of range is undefined.
        if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
            Fail(std::string("'") + key + "' is out of range");
            return fallback;
        }
        return static_cast<float>(value);
    }
    /// A whole number within the range of int; a fraction or a larger value fails.
    int Integer(const Json& j, const char* key, int fallback) {
        const auto it = j.find(key);
        if (it == j.end()) return fallback;
        // 0.5 stands in for anything that is not a number: it is in range but not whole, so the
        // single test below rejects texts, nulls and booleans along with fractions. Both 3 and 3.0
        // are read as 3, while 2.5 fails.
        const double value = it->is_number() ? it->get<double>() : 0.5;
        if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) ||
            value != std::trunc(value)) {
            Fail(std::string("'") + key + "' is not a whole number in range");
            return fallback;
        }
        return static_cast<int>(value);
    }
    std::string Text(const Json& j, const char* key, bool required = false) {
        const auto it = j.find(key);
        // A null counts as absent here, whereas Number and Flag reject it. A bone with a null
        // "parent" is thus read as one without a parent.
        if (it == j.end() || it->is_null()) {
            if (required) Fail(std::string("'") + key + "' is missing");
            return {};
        }
        if (!it->is_string()) {
            Fail(std::string("'") + key + "' is not a text");
            return {};
        }
        return it->get<std::string>();
    }
    bool Flag(const Json& j, const char* key) {
        const auto it = j.find(key);
        if (it == j.end()) return false;
        if (!it->is_boolean()) Fail(std::string("'") + key + "' is not true or false");
        // The kind is tested again because Fail only records the problem and returns, and
        // get<bool>() throws on a value of another kind.
        return it->is_boolean() && it->get<bool>();
    }
    /// The array under `key` (empty when absent); a value of another kind is a problem.
    const Json& List(const Json& j, const char* key) {
        // Static because it is returned by reference and must outlive the call. In the normal case
        // the reference points into j, which has to stay alive while the caller loops over the
        // list.
        static const Json kEmpty = Json::array();
        const auto it = j.find(key);
        if (it == j.end()) return kEmpty;
        if (!it->is_array()) {
            Fail(std::string("'") + key + "' is not a list");
            return kEmpty;
        }
        return *it;
    }
    Color Colour(const Json& j, const char* key) {
        const auto it = j.find(key);
        if (it == j.end()) return Color::White();
        // Kind and size are tested before the elements are indexed below. All four components are
        // required, so a list of three fails instead of getting a default alpha; only a colour
        // left out altogether becomes white without a problem.
        if (!it->is_array() || it->size() != 4 ||
            !std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); })) {
            Fail(std::string("'") + key + "' is not four numbers");
            return Color::White();
        }
        return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    }
    /// Parses the text and checks the object and its format number.
    bool Open(std::string_view text, Json& out) {
        // Text nested too deep never reaches the parser. The last argument turns exceptions off,
        // so a syntax error comes back as a discarded value too and both cases share the branch
        // below.
        out = JsonNestingWithin(text) ? Json::parse(text.begin(), text.end(), nullptr, false) : Json(Json::value_t::discarded);
        if (out.is_discarded()) Fail("not valid JSON, or nested too deep");
        else if (!out.is_object()) Fail("not a JSON object");
        else if (Number(out, "format", kFormat) != kFormat) Fail("unknown format number");
        return ok();
    }
    template <class Key>
    void RequireSorted(const std::vector<Key>& keys, const std::string& where) {
        // Equal times pass, which allows a jump: curve keys (1, 5) and (1, 9) lead up to 5 and
        // continue from 9. Order matters because AnimationCurve::Sample finds its keys by binary
        // search.
        for (size_t i = 1; i < keys.size(); ++i)
            if (keys[i].time < keys[i - 1].time) Fail(where + ": keys out of time order");
    }
};

// Callers move their structure in, and it is moved on into the shared object only if no problem
// was recorded. The result is const because several holders may share it.
template <class T>
std::shared_ptr<const T> Finish(Reader& r, T&& value, std::string_view kind, std::string_view source) {
    if (r.ok()) return std::make_shared<const T>(std::forward<T>(value));
    LogError(std::string(kind) + " '" + std::string(source) + "' rejected: " + r.problem);
    return nullptr;
}

// The return type comes from the parser, so one template serves both kinds of file. An unreadable
// file is logged here and not parsed; problems in the text are logged by the parser's own Finish,
// under the file's path.
template <class Parse>
auto LoadFile(const std::filesystem::path& file, std::string_view kind, Parse parse) -> decltype(parse("", "")) {
    std::string text, error;
    if (!ReadWholeFile(file, text, error)) {
        LogError("cannot read the " + std::string(kind) + " file " + file.string() + ": " + error);
        return nullptr;
    }
    return parse(text, file.string());
}

// ---- skeletons -------------------------------------------------------------------------------

void ReadTimeline(Reader& r, const Json& j, SkeletonData& data, SkeletonAnimationData& animation) {
    Timeline tl;
    const std::string type = r.Text(j, "type", true);
    static const std::pair<const char*, TimelineKind> kKinds[] = {{"rotate", TimelineKind::Rotate},
                                                                 {"translate", TimelineKind::Translate},
                                                                 {"scale", TimelineKind::Scale},
                                                                 {"attachment", TimelineKind::Attachment},
                                                                 {"color", TimelineKind::Colour}};
    bool known = false;
    for (const auto& [name, kind] : kKinds)
        if (type == name) {
            tl.kind = kind;
            known = true;
        }
    // Without a kind it is not known whether to look for a bone or a slot, so reading stops before
    // the timeline is added. The recorded problem already rejects the whole file.
    if (!known) return r.Fail("animation '" + animation.name + "': unknown timeline type '" + type + "'");
    // Relies on the enum's order: kinds up to Scale act on bones, the later ones on slots. A bone
    // kind declared after Scale would be looked up among the slots.
    const bool onBone = tl.kind <= TimelineKind::Scale;
    const std::string target = r.Text(j, onBone ? "bone" : "slot", true);
    tl.target = onBone ? data.FindBone(target) : data.FindSlot(target);
    if (tl.target < 0) return r.Fail("animation '" + animation.name + "': no " + (onBone ? "bone" : "slot") + " '" + target + "'");
    // Stands for a coordinate the key leaves out. A scale key with only x = 2 becomes (2, 1),
    // since 0 would flatten the bone; a translate key with only x = 2 becomes (2, 0).
    const float neutral = tl.kind == TimelineKind::Scale ? 1.0f : 0.0f;
    for (const Json& k : r.List(j, "keys")) {
        TimelineKey key;
        key.time = r.Number(k, "time", 0, true);
        // A rotation needs just one number, so its "angle" is kept in x.
        key.x = r.Number(k, tl.kind == TimelineKind::Rotate ? "angle" : "x", neutral);
        key.y = r.Number(k, "y", neutral);
        if (tl.kind == TimelineKind::Attachment) key.attachment = r.Text(k, "name");
        if (tl.kind == TimelineKind::Colour) key.color = r.Colour(k, "color");
        tl.keys.push_back(std::move(key));
    }
    r.RequireSorted(tl.keys, "animation '" + animation.name + "'");
    animation.timelines.push_back(std::move(tl));
}

}  // namespace

std::shared_ptr<const SkeletonData> ParseSkeletonJson(std::string_view text, std::string_view source) {
    Reader r;
    Json root;
    SkeletonData data;
    if (r.Open(text, root)) {
        data.name = r.Text(root, "name");
        for (const Json& b : r.List(root, "bones")) {
            BoneData bone;
            bone.name = r.Text(b, "name", true);
            const std::string parent = r.Text(b, "parent");
            // Looked up before this bone is added, so a parent is an earlier bone, never the bone
            // itself or a later one. Parent chains therefore have no cycles, and a forward pass
            // meets parents before children. For hip followed by leg with parent hip, hip gets -1
            // and leg gets what FindBone returns for hip.
            bone.parent = parent.empty() ? -1 : data.FindBone(parent);
            if (!parent.empty() && bone.parent < 0) r.Fail("bone '" + bone.name + "': its parent must come before it");
            // Has to run before push_back, or the bone would find itself. Slots and animations are
            // checked in the same way, because other entries refer to them by name alone.
            if (data.FindBone(bone.name) >= 0) r.Fail("two bones named '" + bone.name + "'");
            bone.x = r.Number(b, "x", 0);
            bone.y = r.Number(b, "y", 0);
            bone.rotation = r.Number(b, "rotation", 0);
            bone.scaleX = r.Number(b, "scaleX", 1);
            bone.scaleY = r.Number(b, "scaleY", 1);
            data.bones.push_back(std::move(bone));
        }
        for (const Json& s : r.List(root, "slots")) {
            SlotData slot;
            slot.name = r.Text(s, "name", true);
            const std::string bone = r.Text(s, "bone", true);
            // Needs the list of bones to be complete. After a failed lookup the negative index is
            // still stored and reading goes on, but Finish then withholds the data.
            slot.bone = data.FindBone(bone);
            if (slot.bone < 0) r.Fail("slot '" + slot.name + "': no bone '" + bone + "'");
            if (data.FindSlot(slot.name) >= 0) r.Fail("two slots named '" + slot.name + "'");
            slot.attachment = r.Text(s, "attachment");
            slot.color = r.Colour(s, "color");
            data.slots.push_back(std::move(slot));
        }
        for (const Json& s : r.List(root, "skins")) {
            SkinData skin;
            skin.name = r.Text(s, "name", true);
            for (const Json& a : r.List(s, "attachments")) {
                SkinData::Entry e;
                const std::string slot = r.Text(a, "slot", true);
                e.slot = data.FindSlot(slot);
                if (e.slot < 0) r.Fail("skin '" + skin.name + "': no slot '" + slot + "'");
                e.attachment.name = r.Text(a, "name", true);
                e.attachment.sprite = r.Text(a, "sprite", true);
                e.attachment.x = r.Number(a, "x", 0);
                e.attachment.y = r.Number(a, "y", 0);
                e.attachment.rotation = r.Number(a, "rotation", 0);
                e.attachment.scaleX = r.Number(a, "scaleX", 1);
                e.attachment.scaleY = r.Number(a, "scaleY", 1);
                e.attachment.width = r.Number(a, "width", 0);
                e.attachment.height = r.Number(a, "height", 0);
                skin.entries.push_back(std::move(e));
            }
            data.skins.push_back(std::move(skin));
        }
        for (const Json& a : r.List(root, "animations")) {
            SkeletonAnimationData animation;
            animation.name = r.Text(a, "name", true);
            // Must be given, as it is not derived from the keys. Zero is accepted; only a negative
            // value fails.
            animation.duration = r.Number(a, "duration", 0, true);
            if (animation.duration < 0) r.Fail("animation '" + animation.name + "': negative duration");
            if (data.FindAnimation(animation.name)) r.Fail("two animations named '" + animation.name + "'");
            // Timelines find their target by name, so bones and slots must both be complete by
            // now.
            for (const Json& t : r.List(a, "timelines")) ReadTimeline(r, t, data, animation);
            data.animations.push_back(std::move(animation));
        }
    }
    return Finish(r, std::move(data), "skeleton", source);
}

std::shared_ptr<const SkeletonData> LoadSkeletonFile(const std::filesystem::path& file) {
    return LoadFile(file, "skeleton", ParseSkeletonJson);
}

// ---- animator controllers --------------------------------------------------------------------

std::shared_ptr<const AnimatorController> ParseAnimatorJson(std::string_view text, std::string_view source) {
    Reader r;
    Json root;
    AnimatorController controller;
    // Held only while parsing. A clip lives on through the states that point to it, and one that
    // no state uses is freed on return.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    if (r.Open(text, root)) {
        for (const Json& p : r.List(root, "parameters")) {
            AnimatorParameter param;
            param.name = r.Text(p, "name", true);
            const std::string type = r.Text(p, "type", true);
            if (type == "int") param.kind = AnimatorParameter::Kind::Int;
            else if (type != "bool") r.Fail("parameter '" + param.name + "': type must be bool or int");
            // Read as a whole number for both kinds, so the default of a bool parameter is given
            // as a number such as 1; the JSON value true fails in Integer.
            param.defaultValue = r.Integer(p, "default", 0);
            controller.parameters.push_back(std::move(param));
        }
        for (const Json& c : r.List(root, "clips")) {
            AnimationClip clip;
            clip.name = r.Text(c, "name", true);
            clip.length = r.Number(c, "length", 0, true);
            clip.loop = r.Flag(c, "loop");
            for (const Json& cv : r.List(c, "curves")) {
                AnimationCurve curve;
                curve.path = r.Text(cv, "path");
                const std::string property = r.Text(cv, "property", true);
                if (!ParseProperty(property, curve.property))
                    r.Fail("clip '" + clip.name + "': unknown property '" + property + "'");
                curve.custom = r.Text(cv, "custom");
                for (const Json& k : r.List(cv, "keys")) {
                    // The order of the tests matters: k[0] and k[1] may be read only once k is
                    // known to be an array of two. A bad key is skipped because get<float>() below
                    // would throw on a text.
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) {
                        r.Fail("clip '" + clip.name + "': a key is not [time, value]");
                        continue;
                    }
                    curve.keys.push_back({k[0].get<float>(), k[1].get<float>()});
                }
                r.RequireSorted(curve.keys, "clip '" + clip.name + "'");
                clip.curves.push_back(std::move(curve));
            }
            for (const Json& e : r.List(c, "events"))
                clip.events.push_back({r.Number(e, "time", 0, true), r.Text(e, "handler", true)});
            // Const from here on, because several states may share the clip.
            clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
        }
        for (const Json& l : r.List(root, "layers")) {
            AnimatorLayer layer;
            layer.name = r.Text(l, "name");
            layer.defaultState = r.Text(l, "default");
            for (const Json& s : r.List(l, "states")) {
                AnimatorState state;
                state.name = r.Text(s, "name", true);
                state.speed = r.Number(s, "speed", 1);
                const std::string clip = r.Text(s, "clip");
                for (const auto& c : clips)
                    if (c->name == clip) state.clip = c;
                if (!clip.empty() && !state.clip) r.Fail("state '" + state.name + "': no clip '" + clip + "'");
                // A state without a clip has nothing to take a length from and must give its own.
                // With a clip, a "length" on the state is not read.
                if (clip.empty()) state.length = r.Number(s, "length", 0, true);
                state.loop = r.Flag(s, "loop");
                layer.states.push_back(std::move(state));
            }
            for (const Json& t : r.List(l, "transitions")) {
                AnimatorTransition tr;
                tr.from = r.Text(t, "from");
                tr.to = r.Text(t, "to", true);
                tr.duration = r.Number(t, "duration", 0);
                // Set only when present, so a transition without the field keeps
                // AnimatorTransition's own default instead of getting 0.
                if (t.contains("exitTime")) tr.exitTime = r.Number(t, "exitTime", 0);
                for (const Json& c : r.List(t, "conditions")) {
                    AnimatorCondition cond;
                    cond.parameter = r.Text(c, "parameter", true);
                    const std::string op = r.Text(c, "op", true);
                    // Must follow the order of AnimatorCondition::Op, since the position found is
                    // cast to the enum: "Greater" is at index 4 and becomes the operator with
                    // value 4.
                    static const char* kOps[] = {"IsTrue", "IsFalse", "Equals", "NotEquals", "Greater", "Less"};
                    const auto found = std::find(std::begin(kOps), std::end(kOps), op);
                    if (found == std::end(kOps)) r.Fail("transition to '" + tr.to + "': unknown op '" + op + "'");
                    else cond.op = static_cast<AnimatorCondition::Op>(found - std::begin(kOps));
                    cond.value = r.Integer(c, "value", 0);
                    tr.conditions.push_back(std::move(cond));
                }
                layer.transitions.push_back(std::move(tr));
            }
            // Used once the layer's states and transitions are all read, so a name may refer to a
            // state listed later. It searches this layer alone: a transition cannot lead into
            // another one. Its "from" may be empty, but its "to" has to match a state.
            const auto hasState = [&](const std::string& name) {
                return std::any_of(layer.states.begin(), layer.states.end(),
                                   [&](const AnimatorState& st) { return st.name == name; });
            };
            if (!layer.defaultState.empty() && !hasState(layer.defaultState))
                r.Fail("layer '" + layer.name + "': no default state '" + layer.defaultState + "'");
            for (const AnimatorTransition& tr : layer.transitions)
                if (!hasState(tr.to) || (!tr.from.empty() && !hasState(tr.from)))
                    r.Fail("layer '" + layer.name + "': a transition names a state it does not have");
            controller.layers.push_back(std::move(layer));
        }
    }
    return Finish(r, std::move(controller), "animator", source);
}

std::shared_ptr<const AnimatorController> LoadAnimatorFile(const std::filesystem::path& file) {
    return LoadFile(file, "animator", ParseAnimatorJson);
}

}  // namespace rt
