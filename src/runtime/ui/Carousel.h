// A row (or column) of cards centred one at a time: the cards are placed by a scroll position
// counted in cards, dragging moves it, releasing snaps to the nearest card (or the next one in a
// flick's direction), and a callback tells when the centred card changes. Only the cards near
// the view exist, reused by index like a recycling list's cells.
#pragma once

#include <functional>

#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/ui/CellPool.h"
#include "runtime/ui/PointerEvents.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

class Carousel : public Component, public DragHandler {
public:
    Handle<RectTransform> content;  ///< parent of the cards; none: this object
    RectTransform::Axis axis = RectTransform::Axis::Horizontal;
    float cellSpacing = 400;  ///< between the centres of neighbouring cards, in canvas units
    float edgeScale = 1;      ///< a card's scale one spacing away from the centre (1: all alike)
    float snapTime = 0.15f;   ///< seconds (unscaled) to settle on a card
    float flickSpeed = 2;     ///< cards per second at release that move on to the next card
    bool draggable = true;
    CellPool::Factory createCell;
    CellPool::Fill fillCell;
    /// Each frame, for each card shown: its place across the view, 0 at the start edge, 0.5
    /// centred, 1 at the end edge (clamped).
    std::function<void(GameObject& cell, int index, float position)> onCellPosition;
    Event<int> onSelectionChanged;

    int cellCount() const { return count_; }
    /// Shows `count` cards with the first one centred.
    void ReloadData(int count);
    int selectedIndex() const { return selected_; }
    /// Centres card `index`, moving there over snapTime or at once.
    void Select(int index, bool animate = true);
    void SelectNext() { Select(selected_ + 1); }
    void SelectPrevious() { Select(selected_ - 1); }
    /// The scroll position in cards: 0 centres the first, 1.5 is halfway between the second and third.
    float scrollPosition() const { return position_; }
    GameObject* CellAt(int index) const { return pool_.CellAt(index); }
    const CellPool& pool() const { return pool_; }

    void LateUpdate() override;
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    RectTransform* Content() const;
    bool LocalAlong(const PointerEvent& event, Vec2 screen, float& along) const;
    void SetSelected(int index);
    void Layout();

    int count_ = 0;
    int selected_ = 0;
    float position_ = 0;
    float target_ = 0;
    float speed_ = 0;         // of the snap, cards per second
    float dragVelocity_ = 0;  // cards per second while dragging
    float dragStartAlong_ = 0;
    float dragStartPosition_ = 0;
    float lastDragPosition_ = 0;
    bool dragging_ = false;
    CellPool pool_;
};

}  // namespace rt
