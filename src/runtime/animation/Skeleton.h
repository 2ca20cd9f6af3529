// One posed instance of a skeleton's data: the current local values of every bone, the
// attachment and colour of every slot, the chosen skin, and the world placement computed from
// them. Animations are applied on top of the set-up pose.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/animation/SkeletonData.h"

namespace rt {

/// A 2D affine placement: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    friend Affine2D operator*(const Affine2D& p, const Affine2D& q);
    static Affine2D Make(float x, float y, float degrees, float scaleX, float scaleY);
};

/// What a skeleton shows, back to front: one sprite per slot with an attachment.
struct SkeletonDrawItem {
    std::string_view sprite;
    Affine2D placement;  ///< in the skeleton object's local space, units of the sprite's size
    Color color;
    float width = 0, height = 0;
};

class Skeleton {
public:
    struct Bone {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        Affine2D world;
    };
    struct Slot {
        std::string attachment;
        Color color = Color::White();
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& shared() const { return data_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    /// Chooses a skin by name; false (and nothing changes) when there is none.
    bool SetSkin(std::string_view name);
    const SkinData* skin() const { return skin_; }

    /// Poses the animation at `time` seconds, wrapped for a loop, held at its end otherwise.
    void Apply(const SkeletonAnimationData& animation, float time, bool loop);
    void UpdateWorldTransform();
    /// The slots' sprites with their placements, after UpdateWorldTransform.
    std::vector<SkeletonDrawItem> DrawList() const;

    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// The attachment a slot shows now, from the skin or else from the default skin.
    const AttachmentData* Attachment(int slot) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    const SkinData* skin_ = nullptr;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace rt
