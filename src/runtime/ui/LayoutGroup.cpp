/*
 * Measures and places child rectangles in rows, columns and grids, one axis per call.
 * PreferredSize adds up what the children need, and Arrange spreads them inside the group's own
 * rectangle; both gather the children afresh, so nothing is cached between calls. Arrange reads
 * the group's current size, which therefore has to be settled first. A flexible grid also derives
 * its row count from its width, so the horizontal axis must be finished before the vertical one is
 * measured.
 */
#include "runtime/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/LayoutRebuilder.h"

namespace rt {
namespace {

using Axis = RectTransform::Axis;

float Along(Vec2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
float Along(const Rect& r, Axis axis) { return axis == Axis::Horizontal ? r.width : r.height; }

}  // namespace

// ---- LayoutGroup ---------------------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject()->activeInHierarchy() || rect->IsDestroying()) continue;
        // A disabled element does not count, so its object is laid out even with ignoreLayout set.
        const auto* element = rect->gameObject()->GetComponent<LayoutElement>();
        if (element && element->isActiveAndEnabled() && element->ignoreLayout) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

// Reads the enum as a 3 by 3 table, so the order of its values matters: MiddleRight is 5, which
// gives 5 % 3 = 2, or 1.0, across and 5 / 3 = 1, or 0.5, down.
float LayoutGroup::AlignmentAlong(Axis axis) const {
    const int index = static_cast<int>(childAlignment);
    const int step = axis == Axis::Horizontal ? index % 3 : index / 3;
    return static_cast<float>(step) * 0.5f;
}

// Re-anchors the child to the left or top edge, replacing the anchors, size and position it had on
// this axis.
void LayoutGroup::Place(RectTransform& child, Axis axis, float offset, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        offset, size);
}

// ---- rows and columns ----------------------------------------------------------------------

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Axis axis) const {
    // Passing true makes a controlled child with no preferred size zero long. Falling back to its
    // current size would feed the result of the last Arrange into the next one.
    return Controls(axis) ? LayoutRebuilder::PreferredSize(child, axis, true) : Along(child.rect(), axis);
}

// Lengths add up along the main axis, while across it the longest child counts. Three children 50
// wide with spacing 10 and padding 5 on both sides make a row of 150 + 20 + 10 = 180.
float HorizontalOrVerticalLayoutGroup::PreferredSize(Axis axis) const {
    const std::vector<RectTransform*> children = LayoutChildren();
    float size = 0;
    for (const RectTransform* child : children) {
        const float s = ChildSize(*child, axis);
        size = axis == main_ ? size + s : std::max(size, s);
    }
    if (axis == main_ && children.size() > 1) size += spacing * static_cast<float>(children.size() - 1);
    return size + PaddingAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::Arrange(Axis axis) {
    const RectTransform* self = rectTransform();
    const std::vector<RectTransform*> children = LayoutChildren();
    if (!self || children.empty()) return;
    const float available = Along(self->rect(), axis) - PaddingAlong(axis);
    const float lead = axis == Axis::Horizontal ? padding.left : padding.top;
    const float align = AlignmentAlong(axis);
    if (axis != main_) {
        for (RectTransform* child : children) {
            float size = ChildSize(*child, axis);
            if (Expands(axis) && Controls(axis)) size = std::max(size, available);
            // A child longer than the space gives a negative remainder, so a centred one sticks
            // out equally on both sides.
            Place(*child, axis, lead + (available - size) * align, size);
        }
        return;
    }
    std::vector<float> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, axis));
        used += sizes.back();
    }
    // Leftover space either widens every child's slot equally or moves the row by the alignment.
    const float leftover = std::max(0.0f, available - used);
    // With 300 available, children of 100 and 60 and spacing 10, 170 is used and 130 left, so each
    // slot grows by 65 to 165 and 125. A controlled child fills its slot; another keeps its size
    // and is aligned within it.
    const float share = Expands(axis) ? leftover / static_cast<float>(children.size()) : 0;
    // Leftover is never negative, so a row that is too long starts at the leading padding and
    // overflows at the far end whatever the alignment.
    float offset = lead + (Expands(axis) ? 0 : leftover * align);
    for (size_t i = 0; i < children.size(); ++i) {
        const float slot = sizes[i] + share;
        const float size = Controls(axis) ? slot : sizes[i];
        Place(*children[i], axis, offset + (slot - size) * align, size);
        offset += slot + spacing;
    }
}

// ---- grid ----------------------------------------------------------------------------------

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    // At least 1, as it is a divisor below.
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Division rounded up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            columns = std::max(1, (count + fixed - 1) / fixed);
            break;
        case Constraint::Flexible: {
            const RectTransform* self = rectTransform();
            const float width = (self ? self->rect().width : 0) - PaddingAlong(Axis::Horizontal);
            const float step = cellSize.x + spacing.x;
            // A row of n cells has n - 1 gaps, so one gap is added to the width before dividing:
            // 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps
            // rounding from losing a column that fits exactly.
            columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
            columns = std::max(1, columns);
            break;
        }
    }
    rows = constraint == Constraint::FixedRowCount ? fixed : std::max(1, (count + columns - 1) / columns);
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
    const int count = static_cast<int>(LayoutChildren().size());
    int columns = 0, rows = 0;
    GridShape(count, columns, rows);
    // A flexible grid has no width of its own to ask for: a square-ish block.
    if (constraint == Constraint::Flexible && axis == Axis::Horizontal)
        columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    const int cells = axis == Axis::Horizontal ? columns : rows;
    const float cell = Along(cellSize, axis), gap = Along(spacing, axis);
    return PaddingAlong(axis) + static_cast<float>(cells) * cell + static_cast<float>(std::max(0, cells - 1)) * gap;
}

void GridLayoutGroup::Arrange(Axis axis) {
    const RectTransform* self = rectTransform();
    const std::vector<RectTransform*> children = LayoutChildren();
    if (!self || children.empty()) return;
    int columns = 0, rows = 0;
    GridShape(static_cast<int>(children.size()), columns, rows);
    const bool across = axis == Axis::Horizontal;
    // Columns without a child are left out, so two children in a four-column grid are aligned as a
    // block of two.
    const int lines = across ? std::min(columns, static_cast<int>(children.size())) : rows;
    const float cell = Along(cellSize, axis), gap = Along(spacing, axis);
    const float block = static_cast<float>(lines) * cell + static_cast<float>(lines - 1) * gap;
    const float available = Along(self->rect(), axis) - PaddingAlong(axis);
    const float start = (across ? padding.left : padding.top) + (available - block) * AlignmentAlong(axis);
    for (size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        // Filling goes row by row under each constraint: with 3 columns, child 4 lands in column 1
        // of row 1, counted from 0.
        const int line = across ? index % columns : index / columns;
        Place(*children[i], axis, start + static_cast<float>(line) * (cell + gap), cell);
    }
}

}  // namespace rt
