// A pooled visual held by a skill: taken from the scene pools by name, hung in a board layer,
// shown, hidden and given back at most once; and the one-shot skeletal animation it may play.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/Event.h"
#include "runtime/GameObject.h"
#include "runtime/Math.h"
#include "runtime/Object.h"
#include "runtime/animation/SkeletonAnimation.h"

namespace Brimlet {
class PoolItemContainer;
}

class SkillVisual {
public:
    SkillVisual() = default;
    SkillVisual(const SkillVisual&) = delete;
    SkillVisual& operator=(const SkillVisual&) = delete;
    ~SkillVisual() { Release(); }

    /// Takes the visual, hangs it in the inner or outer effect layer at (x, y, z) and shows or
    /// hides it.
    void Take(const std::string& name, bool inner, rt::Vec3 position, bool shown);
    /// Takes the visual as a child of `parent`, keeping its template placement moved by `offset`.
    void TakeUnder(const std::string& name, rt::GameObject* parent, rt::Vec3 offset, bool shown);
    /// Gives the visual back to its pool, once; detaches the completion handler first.
    void Release();

    void Show(bool shown) const;
    void MoveTo(rt::Vec3 position) const;
    /// The local rotation about the depth axis, in degrees.
    void RotateZ(float degrees) const;
    rt::Vec3 Position() const;
    rt::GameObject* object() const { return _go.Get(); }
    bool held() const { return static_cast<bool>(_poolItem); }

    /// Plays the skeletal animation once on track 0 and calls `onComplete` at its end, once; a
    /// visual without that animation logs an error and completes at once.
    void PlayOnce(const std::string& animation, std::function<void()> onComplete);
    /// Plays the skeletal animation looping on track 0, if the visual has it.
    void PlayLoop(const std::string& animation) const;
    /// Detaches the completion handler.
    void Detach();

private:
    std::shared_ptr<Brimlet::PoolItemContainer> _poolItem;
    rt::Handle<rt::GameObject> _go;
    rt::Handle<rt::SkeletonAnimation> _skeleton;
    rt::EventToken _token;
};
