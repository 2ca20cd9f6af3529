// A long list in a scroll view with only the cells in view instantiated: cells of one size in a
// column (or a row), reused by index as the list scrolls. It lays out the scroll view's content
// itself: anchored to the viewport's top (or left) edge and as long as the cells.
#pragma once

#include "runtime/Event.h"
#include "runtime/Object.h"
#include "runtime/ui/CellPool.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

class ScrollRect;

class RecyclingList : public Component {
public:
    Handle<ScrollRect> scrollRect;  ///< none: the scroll view on this object
    RectTransform::Axis axis = RectTransform::Axis::Vertical;
    Vec2 cellSize{100, 100};
    float spacing = 0;
    float padding = 0;  ///< before the first cell and after the last
    CellPool::Factory createCell;
    CellPool::Fill fillCell;

    int cellCount() const { return count_; }
    /// Shows `count` cells from the start, every visible cell filled afresh.
    void ReloadData(int count);
    /// Scrolls so that cell `index` is at the start of the view (as far as the list allows).
    void ScrollToIndex(int index);
    /// Makes the cells shown follow the scroll position; the list calls it as the view moves.
    void Refresh();

    GameObject* CellAt(int index) const { return pool_.CellAt(index); }
    const CellPool& pool() const { return pool_; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    ScrollRect* Scroll() const;
    float Step() const;
    float CellLength() const;
    float Length() const;
    // How far the view has scrolled from the list's start.
    float Scrolled() const;
    void SetScrolled(float distance);

    int count_ = 0;
    CellPool pool_;
    Handle<ScrollRect> subscribed_;
    EventToken token_;
};

}  // namespace rt
