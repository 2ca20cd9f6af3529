// Plays the animator states of pooled visuals (pieces, layers, effects, skills) with one-shot
// and persistent completion callbacks, one wrapper per animator, released when idle.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "foundation/AnimCallback.h"
#include "foundation/BrimletAnimator.h"
#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

class BrimletAnimationManager : public SingletonForGameObject<BrimletAnimationManager> {
public:
    static void PlayAnimator(rt::Animator* animator_, std::string_view stranimname_, const AnimCallback& callback_ = {});
    /// The form whose callback takes an argument: it plays nothing and never calls back.
    template <class T, class F>
    static void PlayAnimator(rt::Animator*, std::string_view, F&&, const T&) {}
    static void PlayAnimatorLoop(rt::Animator* animator_, std::string_view straniname_);
    static void StopMechanim(rt::Animator* animator_);
    static void AddPersistentCompleteCallBack(rt::Animator* animator_, const AnimCallback& callback_);
    static void RemovePersistentCompleteCallBack(rt::Animator* animator_, const AnimCallback& callback_);
    /// Removes the wrapper (by its animator's id) and destroys it.
    static void ClearAnimator(BrimletAnimator* animator_);

    /// How many animators have a wrapper now.
    size_t wrapperCount() const { return _dictAnimator.size(); }

private:
    static std::shared_ptr<BrimletAnimator> Wrapper(rt::Animator* animator_);
    static uint64_t Key(rt::ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

    std::unordered_map<uint64_t, std::shared_ptr<BrimletAnimator>> _dictAnimator;
};

}  // namespace Brimlet
