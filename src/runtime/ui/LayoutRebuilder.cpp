/*
 * Brings a subtree's layout up to date in two full passes, horizontal then vertical. In each pass
 * Fit climbs from the leaves, sizing fitted rectangles from their content, and Arrange then
 * descends, letting groups place their children. Both rest on PreferredSize, which groups in turn
 * call for the children they control, so measuring recurses through nested groups.
 */
#include "runtime/ui/LayoutRebuilder.h"

#include "runtime/GameObject.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/LayoutGroup.h"

namespace rt {
namespace {

using Axis = RectTransform::Axis;

// Finds the first enabled component of the type that is not being destroyed. The cast also matches
// derived classes, so asking for LayoutGroup finds a row, a column or a grid.
template <class T>
T* Live(const GameObject& go) {
    for (Component* c : go.components())
        if (auto* t = dynamic_cast<T*>(c); t && t->isActiveAndEnabled() && !t->IsDestroying()) return t;
    return nullptr;
}

bool Visible(const Transform& t) { return t.gameObject()->activeInHierarchy(); }

// Children first: a fitted parent measures children that are already fitted.
void Fit(RectTransform& rect, Axis axis) {
    for (Transform* child : rect.children())
        if (auto* r = dynamic_cast<RectTransform*>(child); r && Visible(*r)) Fit(*r, axis);
    const ContentSizeFitter* fitter = Live<ContentSizeFitter>(*rect.gameObject());
    if (!fitter) return;
    const auto fit = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
    if (fit == ContentSizeFitter::Fit::PreferredSize)
        rect.SetSizeWithCurrentAnchors(axis, LayoutRebuilder::PreferredSize(rect, axis, true));
}

// Parents first: a group places its children inside the size its own parent gave it.
void Arrange(RectTransform& rect, Axis axis) {
    if (LayoutGroup* group = Live<LayoutGroup>(*rect.gameObject())) group->Arrange(axis);
    for (Transform* child : rect.children())
        if (auto* r = dynamic_cast<RectTransform*>(child); r && Visible(*r)) Arrange(*r, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    if (!Visible(root)) return;
    // Widths first: a wrapped text's height depends on the width it is given.
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Fit(root, axis);
        // Runs after Fit, so a parent group that controls a fitted child's size has the last word.
        Arrange(root, axis);
    }
}

float LayoutRebuilder::PreferredSize(const RectTransform& rect, Axis axis, bool orZero) {
    const GameObject& go = *rect.gameObject();
    if (const LayoutElement* element = Live<LayoutElement>(go)) {
        const float size = axis == Axis::Horizontal ? element->preferredWidth : element->preferredHeight;
        // Each axis falls through on its own: with width 80 and height -1, the width is 80 while
        // the height comes from the group or graphic below.
        if (size >= 0) return size;
    }
    if (const LayoutGroup* group = Live<LayoutGroup>(go)) return group->PreferredSize(axis);
    for (Component* c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->isActiveAndEnabled())
            if (const auto size = g->preferredSize()) return axis == Axis::Horizontal ? size->x : size->y;
    if (orZero) return 0;
    const Rect r = rect.rect();
    return axis == Axis::Horizontal ? r.width : r.height;
}

}  // namespace rt
