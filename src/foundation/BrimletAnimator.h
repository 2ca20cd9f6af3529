// The manager's state for one animator: at most one pending one-shot completion callback, the
// persistent callbacks that run after every completed one-shot play, and at most one watching
// routine on the app's facade. A state is complete once its normalized time on the first layer
// is above 1.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/AnimCallback.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/animation/Animator.h"

namespace Brimlet {

class BrimletAnimator : public std::enable_shared_from_this<BrimletAnimator> {
public:
    explicit BrimletAnimator(rt::Animator* animator_) : _animator(animator_), _id(animator_->InstanceId()) {}

    rt::Animator* animator() const { return _animator.Get(); }
    rt::ObjectId animatorId() const { return _id; }
    bool destroyed() const { return _bDestroyed; }

    /// One-shot play: a pending callback is called now, `callback_` (may be empty) waits for the
    /// state's end. On an inactive object nothing is played, kept or called.
    void PlayMechanim(std::string_view straniname_, const AnimCallback& callback_);
    /// Play with no completion handling; a pending callback is called now.
    void PlayAnimatorLoop(std::string_view straniname_);
    /// Disables the animator and drops every callback without calling it.
    void StopAnimator();
    /// Only disables the animator.
    void StopCurrentAnimator();
    /// Registers the callback once; equal callbacks count as one.
    void AddPersistentCompleteCallBack(const AnimCallback& callback_);
    void RemovePersistentCompleteCallBack(const AnimCallback& callback_);
    /// Released: the watch stops and the persistent callbacks are dropped.
    void Destroy();

private:
    bool IsActive() const;
    void Play(std::string_view name);
    bool NeedsWatch() const;
    void CheckAndRunCoroutine();
    void CheckAndClearSelf();
    void CancelCallBacks();
    void ParameterCallBack();
    void PersistentCallback();
    void StopWatch();
    rt::Routine Watch(std::shared_ptr<BrimletAnimator> self, int serial);

    rt::Handle<rt::Animator> _animator;
    rt::ObjectId _id;
    bool _bDestroyed = false;
    std::vector<AnimCallback> _listPersistentCallback;
    bool _bPresistentCallBackCompleted = false;
    rt::RoutineHandle _currentCallbackCoroutine;
    int _watchSerial = 0;  // names the current watch, so an ended one forgets only itself
    AnimCallback _callbackByParam;
    bool _bCallBackFired = true;
    float _fNextNormalizeTime = 1;
};

}  // namespace Brimlet
