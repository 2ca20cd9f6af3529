/*
 * Places cards from one scroll position counted in cards, where whole numbers are centred cards.
 * The drag handlers write that position directly, while a selection sets a target that LateUpdate
 * springs towards once no drag is running. Layout then turns the position into a range of indices,
 * has the pool show those cells, and sets each one's offset and scale. The selected index changes
 * as soon as a card is chosen or dragged past halfway, so it can run ahead of the position on
 * screen.
 */
#include "runtime/ui/Carousel.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "runtime/ui/Spring.h"

namespace rt {
namespace {

constexpr bool IsHorizontal(RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal; }

}  // namespace

RectTransform* Carousel::Content() const {
    if (RectTransform* c = content.Get()) return c;
    // Null when this object's own transform is not a RectTransform; LocalAlong and Layout both
    // check for that.
    return dynamic_cast<RectTransform*>(transform());
}

void Carousel::ReloadData(int count) {
    count = CellPool::ValidCount(count);
    count_ = count;
    selected_ = 0;
    position_ = target_ = 0;
    speed_ = 0;
    // With every cell back in the pool, Layout fills them all again, even for indices that were
    // already on show.
    pool_.ReleaseAll();
    Layout();
}

void Carousel::SetSelected(int index) {
    if (index == selected_) return;
    // Stored before the event is raised, so a listener that reads selectedIndex() sees the new
    // card.
    selected_ = index;
    onSelectionChanged.Raise(index);
}

void Carousel::Select(int index, bool animate) {
    if (count_ == 0) return;
    const int clamped = std::clamp(index, 0, count_ - 1);
    target_ = static_cast<float>(clamped);
    if (!animate) {
        position_ = target_;
        speed_ = 0;
    }
    dragging_ = false;
    SetSelected(clamped);
    Layout();
}

bool Carousel::LocalAlong(const PointerEvent& event, Vec2 screen, float& along) const {
    const RectTransform* c = Content();
    Vec2 local;
    if (!c || !c->ScreenPointToLocal(screen, event.camera, local)) return false;
    // Negated for a column so that the value grows downwards, matching the -offset that Layout
    // gives later cards.
    along = IsHorizontal(axis) ? local.x : -local.y;
    return true;
}

void Carousel::OnPotentialDrag(const PointerEvent&) {
    if (draggable) speed_ = 0;
}

void Carousel::OnBeginDrag(const PointerEvent& event) {
    // Measured from the press, not the current point, so the distance covered before the drag
    // began still counts in the first OnDrag. A spacing of zero is refused because OnDrag divides
    // by it.
    if (!draggable || count_ == 0 || cellSpacing <= 0 || !LocalAlong(event, event.pressPosition, dragStartAlong_))
        return;
    dragging_ = true;
    dragStartPosition_ = lastDragPosition_ = position_;
    dragVelocity_ = 0;
}

void Carousel::OnDrag(const PointerEvent& event) {
    float along = 0;
    if (!dragging_ || !draggable || !LocalAlong(event, event.position, along)) return;
    // Half a card of give past either end.
    const float last = static_cast<float>(count_ - 1);
    // With a spacing of 400, a drag begun at position 2 and moved 100 units left gives 2 - (-100 /
    // 400) = 2.25.
    position_ = std::clamp(dragStartPosition_ - (along - dragStartAlong_) / cellSpacing, -0.5f, last + 0.5f);
    target_ = position_;
    // The clamp is needed at the ends of the give: lround takes -0.5 to -1, and last + 0.5 to last
    // + 1.
    SetSelected(std::clamp(static_cast<int>(std::lround(position_)), 0, count_ - 1));
    Layout();
}

void Carousel::OnEndDrag(const PointerEvent&) {
    if (!dragging_) return;
    dragging_ = false;
    // Begun at 2 and let go at 2.3, this rounds to 2, and a fast enough flick makes it 3. Let go
    // at 2.6 it is already 3, so the flick adds nothing. Select clamps a step past either end.
    int index = static_cast<int>(std::lround(position_));
    // A quick flick moves on even when the card was not dragged past halfway.
    if (dragVelocity_ > flickSpeed && static_cast<float>(index) <= dragStartPosition_) ++index;
    if (dragVelocity_ < -flickSpeed && static_cast<float>(index) >= dragStartPosition_) --index;
    Select(index, true);
}

void Carousel::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        if (dt > 0) {
            const float measured = (position_ - lastDragPosition_) / dt;
            // Blends each frame's speed into a running value so one uneven frame does not decide a
            // flick. The share is a sixth at 60 frames per second and is capped at 1 for frames of
            // 0.1 s or longer.
            dragVelocity_ += (measured - dragVelocity_) * std::min(1.0f, dt * 10);
        }
        lastDragPosition_ = position_;
    } else if (position_ != target_) {
        position_ = SpringTowards(position_, target_, speed_, snapTime, dt);
        // Landing exactly on the target is what ends the spring, since the branch tests for
        // inequality.
        if (std::fabs(position_ - target_) < 1e-3f) position_ = target_;
    }
    Layout();
}

void Carousel::Layout() {
    RectTransform* parent = Content();
    if (!parent) return;
    const Rect view = parent->rect();
    const float viewLength = IsHorizontal(axis) ? view.width : view.height;
    int first = 0, last = -1;
    if (count_ > 0 && cellSpacing > 0) {
        // Half the view in cards, plus one so that cards partly in view are kept. A view of 800
        // with spacing 400 reaches 2 cards, so position 1.5 shows 0 to 3.
        const float reach = viewLength * 0.5f / cellSpacing + 1;
        first = std::max(0, static_cast<int>(std::ceil(position_ - reach)));
        last = std::min(count_ - 1, static_cast<int>(std::floor(position_ + reach)));
    }
    pool_.createCell = createCell;
    pool_.fillCell = fillCell;
    pool_.Show(parent, first, last);
    for (const auto& [index, cell] : pool_.Visible()) {
        const float distance = static_cast<float>(index) - position_;
        const float offset = distance * cellSpacing;
        if (auto* rect = dynamic_cast<RectTransform*>(cell->transform())) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition(IsHorizontal(axis) ? Vec2{offset, 0} : Vec2{0, -offset});
            // With edgeScale 0.8, a card half a spacing away is drawn at 0.9, and from one spacing
            // outwards it stays at 0.8.
            const float scale = 1 + (edgeScale - 1) * std::min(1.0f, std::fabs(distance));
            rect->SetLocalScale({scale, scale, 1});
        }
        const float place = viewLength > 0 ? std::clamp(0.5f + offset / viewLength, 0.0f, 1.0f) : 0.5f;
        if (onCellPosition) onCellPosition(*cell, index, place);
    }
}

}  // namespace rt
