// Layout groups: size and place their active children inside their own rectangle, computed on
// demand by the layout rebuilder (so a child that shrinks makes the group's preferred size shrink).
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
public:
    using Axis = RectTransform::Axis;

    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// The size this group asks for along `axis`, from its children as they are now.
    virtual float PreferredSize(Axis axis) const = 0;
    /// Sizes and places the children along `axis` inside this object's rectangle.
    virtual void Arrange(Axis axis) = 0;

protected:
    /// The children a layout takes: active, and not set to ignore layout.
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform* rectTransform() const;
    float PaddingAlong(Axis axis) const;
    /// Where the leftover space goes: 0 before the children (left, top), 1 after them.
    float AlignmentAlong(Axis axis) const;
    /// Puts `child` `offset` in from this rectangle's left (horizontal) or top (vertical) edge.
    static void Place(RectTransform& child, Axis axis, float offset, float size);
};

/// Children in a row (horizontal) or a column (vertical, from the top).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;   ///< true: children get their preferred width
    bool childControlHeight = false;
    bool childForceExpandWidth = false;   ///< true: children share the leftover width
    bool childForceExpandHeight = false;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(Axis main) : main_(main) {}

private:
    bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
    bool Expands(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
    float ChildSize(const RectTransform& child, Axis axis) const;

    Axis main_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

/// Children in a grid of equal cells, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    float PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    // Columns and rows for `count` cells at this rectangle's current width.
    void GridShape(int count, int& columns, int& rows) const;
};

}  // namespace rt
