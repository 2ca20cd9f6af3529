// The set-up of a 2D skeleton as loaded from its JSON file (SkeletonJson.h): bones in a tree,
// slots that show one sprite attachment each, skins that choose the attachments, and named
// animations made of timelines. Shared, read-only, by every skeleton that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"

namespace rt {

struct BoneData {
    std::string name;
    int parent = -1;  ///< always before the bone itself; -1 for the root
    float x = 0, y = 0;
    float rotation = 0;  ///< degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown in the set-up pose; empty for none
    Color color = Color::White();
};

/// A sprite placed relative to its slot's bone.
struct AttachmentData {
    std::string name;
    std::string sprite;  ///< the sprite's name in the content
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
};

struct SkinData {
    struct Entry {
        int slot;
        AttachmentData attachment;
    };
    std::string name;
    std::vector<Entry> entries;
    const AttachmentData* Find(int slot, std::string_view name) const;
};

enum class TimelineKind : uint8_t {
    Rotate,      ///< degrees added to the bone's set-up rotation
    Translate,   ///< offset added to the bone's set-up position
    Scale,       ///< factors of the bone's set-up scale
    Attachment,  ///< the slot's attachment from each key on; empty hides it
    Colour,      ///< the slot's colour
};

struct TimelineKey {
    float time = 0;
    float x = 0, y = 0;          ///< angle in x for rotations
    Color color = Color::White();
    std::string attachment;
};

struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    int target = 0;  ///< bone index, or slot index for attachments and colours
    std::vector<TimelineKey> keys;  ///< in time order
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;  ///< authored seconds
    std::vector<Timeline> timelines;
};

struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  ///< in draw order, back to front
    std::vector<SkinData> skins;  ///< "default" holds what every skin shares
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
};

}  // namespace rt
