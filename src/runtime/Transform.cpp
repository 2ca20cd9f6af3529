/*
 * Keeps the transform tree, storing local values and deriving world values from the chain of
 * parents. Setters write a local value and call MarkDirty; localToWorldMatrix rebuilds the cached
 * matrix when it is next asked for. A root is listed by its scene and a child by its parent, and
 * SiblingList hides that difference from the ordering code. SetParent moves a node between those
 * lists and carries its scene and active state along.
 */
#include "runtime/Transform.h"

#include <algorithm>

#include "runtime/Engine.h"
#include "runtime/Log.h"
#include "runtime/Scene.h"

namespace rt {

void Transform::MarkDirty() {
    // A dirty node's descendants are always dirty too, so the walk stops at the first one found.
    if (dirty_) return;
    dirty_ = true;
    OnTransformChanged();
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat r) {
    localRotation_ = r;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        // The recursion cleans the ancestors before this node, which upholds the rule MarkDirty
        // relies on: no clean node sits under a dirty one.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

// Each ancestor is multiplied on the left, so parent P and grandparent G give G * P * local.
Quat Transform::rotation() const {
    Quat q = localRotation_;
    for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

// Multiplies the scales axis by axis and ignores rotation, so under a rotated, unevenly scaled
// parent the result is only approximate.
Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Scale(s, p->localScale_);
    return s;
}

// A node without a parent must already have a scene_, since its list is read from there.
std::vector<Transform*>& Transform::SiblingList() {
    return parent_ ? parent_->children_ : gameObject()->scene_->roots_;
}

void Transform::DetachFromParent() {
    auto& siblings = SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) {
        LogError("cannot parent '" + name() + "' under its own descendant '" + parent->name() + "'");
        return;
    }
    // The world values are read while parent_ is still the old one; after the switch they would be
    // measured against the new parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();

    DetachFromParent();
    parent_ = parent;
    GameObject* go = gameObject();
    Scene* scene = parent ? parent->gameObject()->scene_ : go->scene_;
    if (!parent && go->scene_ == nullptr) scene = Engine::Current().scenes().CreationScene();
    if (parent) parent->children_.push_back(this);
    else scene->roots_.push_back(this);
    if (scene != go->scene_) {
        // Objects hold their own scene_, so the whole subtree is updated, not just the node that
        // moved.
        go->VisitTree(true, [scene](const GameObject& node) {
            const_cast<GameObject&>(node).scene_ = scene;
            return true;
        });
    }

    if (worldPositionStays) {
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
        // A world scale of 6 under a parent scale of 3 gives a local 2. A parent scale of 0 cannot
        // be undone, so that axis becomes 0 instead of dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        localRotation_ = parent ? parent->rotation().Inverse() * worldRot : worldRot;
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    // Needed even when the local values stay as they were, because the cached world matrix was
    // built from the old parent.
    MarkDirty();
    // Moving under an inactive parent, or out from under one, changes what is active.
    go->RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, when the list is one shorter: with 4 siblings, index 10 becomes
    // 3, the last place, and a negative index becomes 0.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A node counts as a child of itself, which is how SetParent also refuses to make a node its own
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// Goes down one level per name: "A/B" looks for A among the direct children, then B among A's. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child of that name is final; a later sibling with the same name is not tried
        // when the rest of the path fails.
        for (Transform* child : current->children_)
            if (child->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace rt
