/*
 * Turns parsed recipe statements into the JSON text of skeletons and animators. Builder walks the
 * statements in order, keeps one open definition and gathers its parts until the next definition,
 * or the end of input, closes it and renders the JSON. A motion name picks a list of key poses
 * whose normalized times are stretched to the requested length, and channels that stay at rest are
 * left out. Skeletons get timelines and animators get curves, both from the same poses.
 */
#include "AnimationData.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

namespace contentgen {
namespace {

using Json = nlohmann::ordered_json;

/// Four decimals are plenty for times and poses, and keep the files readable.
double Num(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

/// A pose of the body at a normalized time.
struct Pose {
    float t = 0;
    // The defaults are the body at rest, and the motion table relies on them: {0.5f} alone means
    // resting at half time, while an invisible end pose must spell out the fields down to alpha.
    float sx = 1, sy = 1, rot = 0, tx = 0, ty = 0, alpha = 1;
};

std::optional<std::vector<Pose>> Motion(const std::string& name) {
    // Values follow the field order of Pose, so reordering its fields would change the motions. In
    // shake, {0.2f, 1, 1, 0, 4} shifts x by 4 at a fifth of the length. Keep times rising: the
    // writers below do not sort.
    static const std::map<std::string, std::vector<Pose>> kMotions = {
        {"still", {{0}}},
        {"pulse", {{0}, {0.5f, 1.08f, 1.08f}, {1}}},
        {"breathe", {{0}, {0.5f, 1.03f, 1.03f}, {1}}},
        {"pop", {{0}, {0.3f, 1.25f, 1.25f}, {1, 0, 0, 0, 0, 0, 0}}},
        {"grow", {{0, 0, 0}, {0.6f, 1.15f, 1.15f}, {1}}},
        {"bounce", {{0}, {0.35f, 1.12f, 0.82f}, {0.7f, 0.96f, 1.05f}, {1}}},
        {"wobble", {{0}, {0.25f, 1, 1, 10}, {0.75f, 1, 1, -10}, {1}}},
        {"spin", {{0}, {1, 1, 1, -360}}},
        {"shake", {{0}, {0.2f, 1, 1, 0, 4}, {0.4f, 1, 1, 0, -4}, {0.6f, 1, 1, 0, 3}, {0.8f, 1, 1, 0, -3}, {1}}},
        {"flash", {{0, 0.6f, 0.6f}, {1, 1.5f, 1.5f, 0, 0, 0, 0}}},
        {"fade", {{0, 1, 1, 0, 0, 0, 0}, {0.5f}, {1, 1, 1, 0, 0, 0, 0}}},
        {"sweepx", {{0, 0.2f, 1}, {0.5f, 1.6f, 1}, {1, 2, 1, 0, 0, 0, 0}}},
        {"sweepy", {{0, 1, 0.2f}, {0.5f, 1, 1.6f}, {1, 1, 2, 0, 0, 0, 0}}},
    };
    const auto it = kMotions.find(name);
    if (it == kMotions.end()) return std::nullopt;
    return it->second;
}

// Shared by anim and state; the length comes back through the reference. Relies on Fail not
// returning, since *poses is read right after the check.
std::vector<Pose> ReadMotion(Args& a, float& length) {
    length = a.RequiredNumber("length");
    // Key times are multiplied by the length, so zero would put them all at one moment and a
    // negative value would reverse them.
    if (length <= 0) a.statement().Fail("length= must be above 0");
    const std::string name = a.Text("motion", "still");
    auto poses = Motion(name);
    if (!poses) a.statement().Fail("unknown motion '" + name + "'");
    return *poses;
}

// True if the channel read by get leaves its resting value in some pose; a channel held constant
// at another value counts too. For shake, sx stays 1 and gives false, while tx runs 0, 4, -4, 3,
// -3, 0 and gives true.
template <class Get>
bool Changes(const std::vector<Pose>& poses, Get get) {
    for (const Pose& p : poses)
        if (get(p) != get(poses.front()) || get(p) != get(Pose{})) return true;
    return false;
}

Json SkeletonTimelines(const std::vector<Pose>& poses, float length) {
    // An explicit array makes a motion without changes, such as still, come out as [] and not
    // null.
    Json timelines = Json::array();
    const auto add = [&](const char* type, const char* target, auto key) {
        Json keys = Json::array();
        for (const Pose& p : poses) {
            Json k = {{"time", Num(p.t * length)}};
            key(k, p);
            keys.push_back(k);
        }
        // Color belongs to the slot and the other types to the bone. Both are called "body", so
        // the key in front of the target is what tells them apart.
        timelines.push_back({{"type", type}, {std::string(type) == "color" ? "slot" : "bone", target}, {"keys", keys}});
    };
    // A change on either axis writes both: sweepx moves sx alone, yet its keys also carry y = 1.
    if (Changes(poses, [](const Pose& p) { return p.sx; }) || Changes(poses, [](const Pose& p) { return p.sy; }))
        add("scale", "body", [](Json& k, const Pose& p) { k["x"] = Num(p.sx), k["y"] = Num(p.sy); });
    if (Changes(poses, [](const Pose& p) { return p.rot; }))
        add("rotate", "body", [](Json& k, const Pose& p) { k["angle"] = Num(p.rot); });
    if (Changes(poses, [](const Pose& p) { return p.tx; }) || Changes(poses, [](const Pose& p) { return p.ty; }))
        add("translate", "body", [](Json& k, const Pose& p) { k["x"] = Num(p.tx), k["y"] = Num(p.ty); });
    if (Changes(poses, [](const Pose& p) { return p.alpha; }))
        add("color", "body", [](Json& k, const Pose& p) { k["color"] = {1, 1, 1, Num(p.alpha)}; });
    return timelines;
}

// Writes one curve per changing field, with keys as [time, value] pairs. Pulse at length 2 gives
// ScaleX the keys [0, 1], [1, 1.08], [2, 1].
Json AnimatorCurves(const std::vector<Pose>& poses, float length) {
    Json curves = Json::array();
    const auto add = [&](const char* property, float Pose::*field) {
        if (!Changes(poses, [field](const Pose& p) { return p.*field; })) return;
        Json keys = Json::array();
        for (const Pose& p : poses) keys.push_back({Num(p.t * length), Num(p.*field)});
        curves.push_back({{"path", ""}, {"property", property}, {"keys", keys}});
    };
    add("ScaleX", &Pose::sx);
    add("ScaleY", &Pose::sy);
    add("RotationZ", &Pose::rot);
    add("PositionX", &Pose::tx);
    add("PositionY", &Pose::ty);
    return curves;
}

// Good for one Run, which moves the finished files out. The fields other than files_ describe the
// open definition.
class Builder {
public:
    std::vector<AnimationFile> Run(const std::vector<Statement>& statements) {
        for (const Statement& s : statements) {
            const std::string& k = s.keyword();
            if (k == "skeleton" || k == "animator") Start(s, k == "skeleton");
            else if (!current_) s.Fail("'" + k + "' comes before any 'skeleton' or 'animator'");
            else if (current_->skeleton && k == "skin") Skin(s);
            else if (current_->skeleton && k == "attach") Attach(s);
            else if (current_->skeleton && k == "anim") Anim(s);
            else if (!current_->skeleton && k == "state") State(s);
            else s.Fail("'" + k + "' does not belong in " + (current_->skeleton ? "a skeleton" : "an animator"));
        }
        // No later definition closes the last one, so without this call it would be missing from
        // the result.
        Finish();
        return std::move(files_);
    }

private:
    void Start(const Statement& s, bool skeleton) {
        // Closing the previous definition first puts it into files_, where the duplicate check
        // below can find it.
        Finish();
        Args a(s);
        AnimationFile f;
        f.name = a.Positional(0, "a name");
        if (a.PositionalCount() != 1) s.Fail("'" + s.keyword() + "' takes one name");
        a.Finish();
        // The kind is compared too, so a skeleton and an animator may share a name. This sees one
        // Run only; BuildContent compares across files.
        for (const AnimationFile& other : files_)
            if (other.name == f.name && other.skeleton == skeleton) s.Fail("'" + f.name + "' is already defined at " + other.where);
        f.where = s.where;
        f.skeleton = skeleton;
        current_ = std::move(f);
        skins_ = Json::array();
        defaults_ = Json::array();
        animations_ = Json::array();
        names_.clear();
        setup_.clear();
    }
    std::string OneName(const Statement& s, Args& a) {
        const std::string name = a.Positional(0, "a name");
        if (a.PositionalCount() != 1) s.Fail("'" + s.keyword() + "' takes one name");
        // The keyword is part of the key, so a skin and an attach may share a name, and Anim can
        // look for "attach NAME" alone.
        if (!names_.insert({s.keyword() + " " + name, s.where}).second) s.Fail("'" + name + "' is given twice");
        return name;
    }
    void Skin(const Statement& s) {
        Args a(s);
        const std::string name = OneName(s, a);
        const std::string sprite = a.RequiredText("sprite");
        a.Finish();
        // Must be tested before the push below: the first skin also supplies the default skin's
        // "body" attachment, so the skeleton has a picture with no skin chosen.
        if (skins_.empty()) {
            defaults_.push_back({{"slot", "body"}, {"name", "body"}, {"sprite", sprite}});
            if (setup_.empty()) setup_ = "body";
        }
        skins_.push_back({{"name", name}, {"attachments", Json::array({{{"slot", "body"}, {"name", "body"}, {"sprite", sprite}}})}});
        // The place is kept with the sprite so that a sprite nobody draws is reported at this
        // statement.
        current_->sprites.push_back({sprite, s.where});
    }
    void Attach(const Statement& s) {
        Args a(s);
        const std::string sprite = OneName(s, a);
        a.Finish();
        defaults_.push_back({{"slot", "body"}, {"name", sprite}, {"sprite", sprite}});
        if (setup_.empty()) setup_ = sprite;
        current_->sprites.push_back({sprite, s.where});
    }
    void Anim(const Statement& s) {
        Args a(s);
        const std::string name = OneName(s, a);
        float length = 0;
        const std::vector<Pose> poses = ReadMotion(a, length);
        const std::string show = a.Text("show");
        a.Finish();
        Json timelines = SkeletonTimelines(poses, length);
        if (!show.empty()) {
            // Only attach statements above this one count, so show=hat needs "attach hat" earlier
            // in the same skeleton. A skin's name does not qualify.
            if (!names_.count("attach " + show)) s.Fail("show=" + show + " needs 'attach " + show + "' first");
            // A single key at time 0 sets the attachment at the start; the motion's own timelines
            // stay beside it.
            timelines.push_back({{"type", "attachment"}, {"slot", "body"}, {"keys", Json::array({{{"time", 0}, {"name", show}}})}});
        }
        animations_.push_back({{"name", name}, {"duration", Num(length)}, {"timelines", timelines}});
    }
    void State(const Statement& s) {
        Args a(s);
        const std::string name = OneName(s, a);
        float length = 0;
        const std::vector<Pose> poses = ReadMotion(a, length);
        const bool loop = a.Flag("loop");
        a.Finish();
        animations_.push_back({{"name", name}, {"length", Num(length)}, {"loop", loop}, {"curves", AnimatorCurves(poses, length)}});
    }
    // Does nothing when no definition is open, which is the case at the first Start and for empty
    // input.
    void Finish() {
        if (!current_) return;
        if (animations_.empty())
            throw RecipeError(current_->where + ": '" + current_->name + "' has no " + (current_->skeleton ? "anim" : "state"));
        Json root;
        if (current_->skeleton) {
            if (defaults_.empty()) throw RecipeError(current_->where + ": skeleton '" + current_->name + "' shows no sprite (add skin or attach)");
            Json skins = Json::array({{{"name", "default"}, {"attachments", defaults_}}});
            // The default skin goes first and the named skins follow in recipe order.
            for (const Json& skin : skins_) skins.push_back(skin);
            root = {{"format", 1},
                    {"name", current_->name},
                    {"bones", Json::array({{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}}})},
                    {"slots", Json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", setup_}}})},
                    {"skins", skins},
                    {"animations", animations_}};
        } else {
            // Each clip gets one state of the same name, and the first state in the recipe becomes
            // the layer's default. The keys read here are those State writes.
            Json states = Json::array();
            for (const Json& clip : animations_)
                states.push_back({{"name", clip["name"]}, {"clip", clip["name"]}, {"loop", clip["loop"]}});
            root = {{"format", 1},
                    {"clips", animations_},
                    {"layers", Json::array({{{"name", "Base"}, {"default", animations_.front()["name"]}, {"states", states}}})}};
        }
        // ordered_json keeps keys in insertion order, so the same recipe gives the same text.
        current_->json = root.dump(1, '\t') + "\n";
        files_.push_back(std::move(*current_));
        current_.reset();
    }

    std::vector<AnimationFile> files_;
    std::optional<AnimationFile> current_;
    Json skins_, defaults_, animations_;
    // Keyword and name, as in "skin red", mapped to the place of the statement; cleared for each
    // definition.
    std::map<std::string, std::string> names_;
    // The attachment the slot shows at first: set by the first skin or attach, then left alone.
    std::string setup_;
};

}  // namespace

std::vector<AnimationFile> BuildAnimations(const std::vector<Statement>& statements) { return Builder().Run(statements); }

}  // namespace contentgen
