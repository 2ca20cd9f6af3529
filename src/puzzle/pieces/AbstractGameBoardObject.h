// The root of everything that stands on the board: a plain object owned by the object factory
// that keeps one pooled visual (its skin) and its own position, scale, alpha and visibility in
// board space (one cell is 100 × 100).
#pragma once

#include <memory>
#include <string>

#include "runtime/Event.h"
#include "runtime/Math.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/SkeletonAnimation.h"

namespace Brimlet {
class PoolItemContainer;
}
namespace rt {
class Animator;
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace rt

class BoardCell;
class GameBoardObjectParameter;

class AbstractGameBoardObject {
public:
    AbstractGameBoardObject() = default;
    virtual ~AbstractGameBoardObject() = default;
    AbstractGameBoardObject(const AbstractGameBoardObject&) = delete;
    AbstractGameBoardObject& operator=(const AbstractGameBoardObject&) = delete;

    virtual rt::GameObject* Skin() const;
    virtual float Scale() const { return _fScale; }
    virtual void Scale(float value);
    virtual float Alpha() const { return _fAlpha; }
    /// Also fades the skin, so a piece born above its column grows and fades in together.
    virtual void Alpha(float value);
    virtual bool visible() const { return _bVisible; }
    virtual void visible(bool value) { _bVisible = value; }
    virtual float x() const { return _fx; }
    virtual void x(float value);
    virtual float y() const { return _fy; }
    virtual void y(float value);
    virtual float z() const { return _fz; }
    virtual void z(float value);
    virtual float CalculateZOrder(float value) const { return value; }

    /// Gives the skin back; safe to call twice.
    virtual void Destroy() = 0;
    virtual void SetParam(const GameBoardObjectParameter* param) = 0;
    virtual void SetSkin() = 0;
    virtual std::string GetSkinName() const = 0;
    virtual void UpdateMe(float delta) = 0;

    void SetScale(float value) { Scale(value); }
    float GetScale() const { return Scale(); }
    void SetX(float value) { x(value); }
    float GetX() const { return x(); }
    void SetY(float value) { y(value); }
    float GetY() const { return y(); }
    /// The world position of the skin; (x, y, z) in board space without one.
    rt::Vec3 GetWorldPosition() const;

    BoardCell* boardcell = nullptr;
    BoardCell* lastboardcell = nullptr;

protected:
    /// Keeps the skin and its transform; none clears both.
    void goSkin(rt::GameObject* skin);
    rt::Transform* trSkin() const;
    /// Moves the skin's local position on one axis (0 x, 1 y, 2 z).
    void MoveSkin(int axis, float value);
    /// Takes the named visual from the scene pools; none when the pools have none.
    rt::GameObject* TakeSkin(const std::string& name);
    /// Returns the pooled visual and forgets the skin.
    void ReleaseSkin();
    /// Tints the skin's renderer with the alpha.
    void ShowAlpha(float value) const;

    std::shared_ptr<Brimlet::PoolItemContainer> _poolItem;
    rt::Handle<rt::GameObject> _goSkin;
    rt::Handle<rt::SkeletonAnimation> _skeletonSkin;
    rt::Handle<rt::Animator> _aniSkin;
    rt::EventToken _skeletonToken;
    bool _bIsAnimationControlledBySkeleton = false;
    float _fScale = 1;
    float _fAlpha = 1;
    bool _bVisible = true;
    float _fx = 0;
    float _fy = 0;
    float _fz = 0;
};
