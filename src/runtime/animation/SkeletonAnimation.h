// A skeleton shown on an object and played on track 0: set an animation once or looping, look
// animations up by name, change skins, freeze it with a time scale of 0, and hear when a
// non-looping animation completes. Stepped in the loop's animation phase while enabled and
// active; a disabled skeleton keeps showing its last pose, which UpdateAndDraw can refresh by
// hand.
//
// Completion: a non-looping animation completes in the first step in which its time reaches
// its authored duration, and `completed` is raised once; it then holds its last pose. A
// looping animation never completes. An animation replaced before its end never completes.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Event.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/animation/SteppingList.h"

namespace rt {

class AnimationSystem;

class SkeletonAnimation : public Component {
public:
    struct TrackEntry {
        const SkeletonAnimationData* animation = nullptr;
        bool loop = false;
        float time = 0;  ///< seconds played, past the duration for loops and held ends
        bool complete = false;
    };

    void Awake() override;
    // The animation system steps it only while it is active and plays an animation.
    void OnEnable() final;
    void OnDisable() final;

    /// The data to show; the skeleton is built from it at once, in its set-up pose with the
    /// default skin.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    /// Builds the skeleton again from the data; false when there is no data.
    virtual bool Initialize();
    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() { return skeleton_.get(); }
    const Skeleton* skeleton() const { return skeleton_.get(); }

    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    /// Plays the animation from its start, over the set-up pose. Only track 0 exists; another
    /// track, or a name the data lacks, logs an error and changes nothing.
    bool SetAnimation(int track, std::string_view name, bool loop);
    /// Track 0 plays nothing from now on; the pose stays.
    void ClearTrack();
    const TrackEntry* current() const { return track_ ? &*track_ : nullptr; }
    /// An animation is set on track 0 of a built skeleton, finished or not.
    bool playing() const { return track_ && skeleton_; }

    /// Multiplies the delta time; 0 freezes the skeleton.
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float timeScale() const { return timeScale_; }
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    /// Chooses the skin and resets the skeleton to its set-up pose; a missing skin logs an error.
    bool SetSkin(std::string_view name);
    void SetToSetupPose();

    /// Advances by `seconds` (times the time scale), poses and refreshes what is drawn, even
    /// while disabled: how a resting skeleton is drawn once and then left disabled.
    void UpdateAndDraw(float seconds);
    /// What the skeleton shows, back to front, as of its last pose.
    const std::vector<SkeletonDrawItem>& drawList() const { return drawList_; }
    /// How many times the pose has been refreshed for drawing.
    int drawCount() const { return drawCount_; }

    /// Raised when a non-looping animation on track 0 completes.
    Event<const TrackEntry&> completed;

    /// Called by the animation system once per frame.
    void Advance(int64_t scaledDeltaNs, int64_t unscaledDeltaNs);

private:
    friend class AnimationSystem;

    void Step(int64_t deltaNs);
    void Pose();
    void SyncStepping();

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::optional<TrackEntry> track_;
    int64_t trackNs_ = 0;
    int64_t startedFrame_ = -1;
    float timeScale_ = 1;
    bool unscaled_ = false;
    std::vector<SkeletonDrawItem> drawList_;
    int drawCount_ = 0;
    AnimationSystem* system_ = nullptr;
    SteppingSlot stepping_;
};

}  // namespace rt
