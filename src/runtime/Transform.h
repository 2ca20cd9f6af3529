// Position, rotation and scale of a game object relative to its parent, and the object hierarchy.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Math.h"

namespace rt {

class Transform : public Component {
public:
    Transform() = default;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

    Vec3 position() const { return localToWorldMatrix().Translation(); }
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    /// The world scale, exact only without skew from rotated non-uniform parents.
    Vec3 lossyScale() const;

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().AffineInverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    /// Moves this object under `parent` (nullptr: a root of its scene), keeping either its world
    /// placement or its local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    /// A descendant by name, or by a path of names separated by '/' ("Panel/Button/Label").
    Transform* Find(std::string_view path) const;

protected:
    /// Called when this transform's world placement becomes stale (it or a parent changed).
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class Engine;

    void MarkDirty();
    void DetachFromParent();
    std::vector<Transform*>& SiblingList();

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    mutable Mat4 world_;
    mutable bool dirty_ = true;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace rt
