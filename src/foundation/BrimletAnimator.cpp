/*
 * Runs one animator's plays and reports their end. PlayMechanim starts a state and, if a callback
 * waits for it, a Watch routine that polls the state frame by frame and fires the callbacks once
 * it has ended. The flags _bCallBackFired and _bPresistentCallBackCompleted record what is still
 * owed; they are set before calling out, so a callback may itself start another play.
 * CheckAndClearSelf hands the wrapper back to the manager when no callback is left to serve.
 */
#include "foundation/BrimletAnimator.h"

#include <algorithm>

#include "foundation/BrimletAnimationManager.h"
#include "runtime/GameObject.h"
#include "foundation/BrimSDK.h"

namespace Brimlet {

bool BrimletAnimator::IsActive() const {
    const rt::Animator* a = animator();
    return a && a->gameObject()->activeInHierarchy();
}

// IsActive must have been tested first, as the handle is used without a null check. Enabling is
// needed because StopCurrentAnimator leaves the animator disabled.
void BrimletAnimator::Play(std::string_view name) {
    rt::Animator* a = animator();
    a->SetEnabled(true);
    a->Play(name, -1, 0);
    _fNextNormalizeTime = 1;
}

bool BrimletAnimator::NeedsWatch() const {
    return !_bCallBackFired || (!_listPersistentCallback.empty() && !_bPresistentCallBackCompleted);
}

void BrimletAnimator::PlayMechanim(std::string_view straniname_, const AnimCallback& callback_) {
    if (!IsActive()) return;
    ParameterCallBack();  // the play it belonged to is cut short
    if (callback_) {
        _callbackByParam = callback_;
        _bCallBackFired = false;
    }
    _bPresistentCallBackCompleted = false;
    Play(straniname_);
    CheckAndRunCoroutine();
    // With no callback of either kind the wrapper is released here, while the animator plays on.
    CheckAndClearSelf();
}

void BrimletAnimator::PlayAnimatorLoop(std::string_view straniname_) {
    if (!IsActive()) return;
    ParameterCallBack();
    // Marks the persistent callbacks as already run: they stay registered but skip this play, and
    // the next PlayMechanim owes them again.
    _bPresistentCallBackCompleted = true;
    Play(straniname_);
    StopWatch();
    CheckAndClearSelf();
}

void BrimletAnimator::StopAnimator() {
    StopCurrentAnimator();
    CancelCallBacks();
    StopWatch();
    CheckAndClearSelf();
}

void BrimletAnimator::StopCurrentAnimator() {
    if (rt::Animator* a = animator()) a->SetEnabled(false);
}

// Starts no watch, so a callback added while none is running waits for a later PlayMechanim.
void BrimletAnimator::AddPersistentCompleteCallBack(const AnimCallback& callback_) {
    if (std::find(_listPersistentCallback.begin(), _listPersistentCallback.end(), callback_) == _listPersistentCallback.end())
        _listPersistentCallback.push_back(callback_);
}

void BrimletAnimator::RemovePersistentCompleteCallBack(const AnimCallback& callback_) {
    if (auto it = std::find(_listPersistentCallback.begin(), _listPersistentCallback.end(), callback_); it != _listPersistentCallback.end())
        _listPersistentCallback.erase(it);
    CheckAndClearSelf();
}

void BrimletAnimator::Destroy() {
    _bDestroyed = true;
    StopWatch();
    _listPersistentCallback.clear();
}

void BrimletAnimator::CheckAndRunCoroutine() {
    // A running watch is reused, since it reads the flags and the animator's state afresh on each
    // pass.
    if (!NeedsWatch() || _currentCallbackCoroutine.IsRunning()) return;
    const int serial = ++_watchSerial;
    _currentCallbackCoroutine = BrimSDK::Instance()->StartRoutine(Watch(shared_from_this(), serial));
}

void BrimletAnimator::CheckAndClearSelf() {
    if (_bCallBackFired && _listPersistentCallback.empty() && !_bDestroyed) BrimletAnimationManager::ClearAnimator(this);
}

void BrimletAnimator::CancelCallBacks() {
    _callbackByParam = {};
    _bCallBackFired = true;
    _bPresistentCallBackCompleted = true;
    _listPersistentCallback.clear();
}

void BrimletAnimator::ParameterCallBack() {
    if (_bCallBackFired) return;
    _bCallBackFired = true;
    // The copy lets the callback start a play that replaces _callbackByParam while the old one is
    // still running.
    const AnimCallback callback = _callbackByParam;
    callback();
}

void BrimletAnimator::PersistentCallback() {
    if (_bPresistentCallBackCompleted || _listPersistentCallback.empty()) return;
    _bPresistentCallBackCompleted = true;
    // A copy: a callback may change the list while the run goes on.
    for (const AnimCallback& callback : std::vector<AnimCallback>(_listPersistentCallback)) callback();
}

void BrimletAnimator::StopWatch() {
    // Advancing the serial first retires the watch even if the facade is gone and StopRoutine
    // cannot be called.
    ++_watchSerial;
    if (_currentCallbackCoroutine.IsRunning())
        if (BrimSDK::HasInstance()) BrimSDK::Instance()->StopRoutine(_currentCallbackCoroutine);
    _currentCallbackCoroutine = {};
}

rt::Routine BrimletAnimator::Watch(std::shared_ptr<BrimletAnimator> self, int serial) {
    (void)self;  // keeps this wrapper alive while the routine runs
    // Ends the watch; only the watch that is still the current one forgets itself.
    auto forget = [&] {
        if (_watchSerial == serial) _currentCallbackCoroutine = {};
    };
    co_await rt::NextFrame{};
    while (true) {
        if (_bDestroyed || !IsActive()) {
            // If the object went inactive or the animator is gone, the callbacks, persistent ones
            // too, are dropped uncalled.
            CancelCallBacks();
            CheckAndClearSelf();
            forget();
            co_return;
        }
        // Reaching 1 exactly is not enough: 0.4 and 1.0 wait another frame, 1.02 completes.
        if (animator()->GetCurrentState(0).normalizedTime <= _fNextNormalizeTime) {
            co_await rt::NextFrame{};
            continue;
        }
        ParameterCallBack();
        PersistentCallback();
        // A callback started a new one-shot play on this animator: watch that one.
        if (NeedsWatch() && _watchSerial == serial) {
            co_await rt::NextFrame{};
            continue;
        }
        CheckAndClearSelf();
        forget();
        co_return;
    }
}

}  // namespace Brimlet
