/*
 * Poses a skeleton of bones and slots and turns it into a list of sprites to draw. Apply writes an
 * animation's values at one time into the local bones and the slots, UpdateWorldTransform combines
 * the bones down the hierarchy, and DrawList reads the result. They must run in that order, since
 * Apply does not refresh the world transforms. The shared SkeletonData is only read; the pose and
 * the chosen skin belong to each Skeleton.
 */
#include "runtime/animation/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The key pair around `time`: the last key at or before it and the next one (the same key
// before the first and after the last), with the blend between them.
struct Span {
    const TimelineKey* a;
    const TimelineKey* b;
    float t;
};
// Needs at least one key, sorted by time. With keys at 0, 1 and 3, time 2 gives the keys at 1 and
// 3 and a blend of 0.5. The two early returns ensure that a neighbour exists on both sides of the
// search result.
Span Around(const std::vector<TimelineKey>& keys, float time) {
    if (time <= keys.front().time) return {&keys.front(), &keys.front(), 0};
    if (time >= keys.back().time) return {&keys.back(), &keys.back(), 0};
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TimelineKey& k) { return t < k.time; });
    const TimelineKey& b = *next;
    const TimelineKey& a = *(next - 1);
    return {&a, &b, b.time > a.time ? (time - a.time) / (b.time - a.time) : 0};
}
float Mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// The product applies `q` first and then `p`, so a parent stands on the left and its child on the
// right.
Affine2D operator*(const Affine2D& p, const Affine2D& q) {
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d, p.c * q.a + p.d * q.c,
            p.c * q.b + p.d * q.d, p.a * q.tx + p.b * q.ty + p.tx, p.c * q.tx + p.d * q.ty + p.ty};
}

// Scales, then rotates, then moves: at 90 degrees with scaleX 2, the point (1, 0) goes to (0, 2)
// plus (x, y).
Affine2D Affine2D::Make(float x, float y, float degrees, float scaleX, float scaleY) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * scaleX, -s * scaleY, s * scaleX, c * scaleY, x, y};
}

const AttachmentData* SkinData::Find(int slot, std::string_view name) const {
    for (const Entry& e : entries)
        if (e.slot == slot && e.attachment.name == name) return &e.attachment;
    return nullptr;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationData& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinData& s : skins)
        if (s.name == name) return &s;
    return nullptr;
}
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}
int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// Null data becomes an empty skeleton, so `data_` is never null in the other methods. The world
// transforms are computed here, so DrawList works before any animation is applied.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()),
      bones_(data_->bones.size()),
      slots_(data_->slots.size()) {
    skin_ = data_->FindSkin("default");
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i].x = b.x;
        bones_[i].y = b.y;
        bones_[i].rotation = b.rotation;
        bones_[i].scaleX = b.scaleX;
        bones_[i].scaleY = b.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
    }
}

// An unknown name keeps the current skin. Slots store attachment names, which are looked up at
// each use, so a new skin shows without resetting the pose.
bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = data_->FindSkin(name);
    if (!skin) return false;
    skin_ = skin;
    return true;
}

// The chosen skin takes priority and "default" fills its gaps. An empty name means that the slot
// shows nothing.
const AttachmentData* Skeleton::Attachment(int slot) const {
    const std::string& name = slots_[static_cast<size_t>(slot)].attachment;
    if (name.empty()) return nullptr;
    if (skin_)
        if (const AttachmentData* a = skin_->Find(slot, name)) return a;
    const SkinData* shared = data_->FindSkin("default");
    return shared && shared != skin_ ? shared->Find(slot, name) : nullptr;
}

void Skeleton::Apply(const SkeletonAnimationData& animation, float time, bool loop) {
    if (animation.duration > 0) time = loop ? std::fmod(time, animation.duration) : std::min(time, animation.duration);
    else time = 0;
    for (const Timeline& tl : animation.timelines) {
        if (tl.keys.empty()) continue;
        const Span s = Around(tl.keys, time);
        const auto bone = [&]() -> Bone& { return bones_[static_cast<size_t>(tl.target)]; };
        // `target` is a bone index for kinds up to Scale and a slot index for the rest, so the
        // order of TimelineKind matters here.
        const BoneData* setup = tl.kind <= TimelineKind::Scale ? &data_->bones[static_cast<size_t>(tl.target)] : nullptr;
        switch (tl.kind) {
            // Keys are offsets from the setup pose: setup 30 with keys 0 and 40 at a blend of 0.25
            // gives 40 degrees. The angles are mixed as plain numbers, without seeking the shorter
            // way round.
            case TimelineKind::Rotate: bone().rotation = setup->rotation + Mix(s.a->x, s.b->x, s.t); break;
            case TimelineKind::Translate:
                bone().x = setup->x + Mix(s.a->x, s.b->x, s.t);
                bone().y = setup->y + Mix(s.a->y, s.b->y, s.t);
                break;
            case TimelineKind::Scale:
                // Scale keys are factors, not offsets: setup 2 with keys 1 and 1.5 halfway gives
                // 2.5.
                bone().scaleX = setup->scaleX * Mix(s.a->x, s.b->x, s.t);
                bone().scaleY = setup->scaleY * Mix(s.a->y, s.b->y, s.t);
                break;
            // Names cannot be blended, so the earlier key holds until the next one is reached.
            case TimelineKind::Attachment: slots_[static_cast<size_t>(tl.target)].attachment = s.a->attachment; break;
            case TimelineKind::Colour:
                slots_[static_cast<size_t>(tl.target)].color = Lerp(s.a->color, s.b->color, s.t);
                break;
        }
    }
}

// A single pass is enough only if each parent comes before its children in the data; otherwise a
// child would use its parent's transform from the previous update.
void Skeleton::UpdateWorldTransform() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& b = bones_[i];
        const Affine2D local = Affine2D::Make(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        const int parent = data_->bones[i].parent;
        b.world = parent >= 0 ? bones_[static_cast<size_t>(parent)].world * local : local;
    }
}

// Items come out in slot order. Slots without an attachment are left out, so an item's index is
// not a slot index.
std::vector<SkeletonDrawItem> Skeleton::DrawList() const {
    std::vector<SkeletonDrawItem> out;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const AttachmentData* a = Attachment(static_cast<int>(i));
        if (!a) continue;
        const Affine2D& bone = bones_[static_cast<size_t>(data_->slots[i].bone)].world;
        out.push_back({a->sprite, bone * Affine2D::Make(a->x, a->y, a->rotation, a->scaleX, a->scaleY),
                       slots_[i].color, a->width, a->height});
    }
    return out;
}

}  // namespace rt
