/*
 * Shows only the cells that overlap the view and places them as the scroll view moves. ReloadData
 * sizes the content for the whole list, subscribes to the scroll view's change event and returns
 * to the start. Refresh then turns the scrolled distance into a range of indices, has the pool
 * show that range and positions each cell. It runs again from the event and from LateUpdate, and
 * relies on the anchors and pivot that ReloadData gave the content.
 */
#include "runtime/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/ui/ScrollRect.h"

namespace rt {
namespace {
constexpr bool IsVertical(RectTransform::Axis axis) { return axis == RectTransform::Axis::Vertical; }
}  // namespace

ScrollRect* RecyclingList::Scroll() const {
    if (ScrollRect* s = scrollRect.Get()) return s;
    return gameObject()->GetComponent<ScrollRect>();
}

float RecyclingList::CellLength() const { return IsVertical(axis) ? cellSize.y : cellSize.x; }
float RecyclingList::Step() const { return CellLength() + spacing; }

float RecyclingList::Length() const {
    if (count_ == 0) return 2 * padding;
    return 2 * padding + static_cast<float>(count_) * CellLength() + static_cast<float>(count_ - 1) * spacing;
}

// Zero at the list's start and growing towards its end on both axes. It needs a scroll view, so
// callers check Scroll() first.
float RecyclingList::Scrolled() const {
    const ScrollRect* s = Scroll();
    const Rect view = s->ViewBounds(), content = s->ContentBounds();
    return IsVertical(axis) ? content.yMax() - view.yMax() : view.x - content.x;
}

// A column scrolls on by moving its content up, a row by moving it left, hence the minus sign.
void RecyclingList::SetScrolled(float distance) {
    RectTransform* content = Scroll()->content.Get();
    Vec2 position = content->anchoredPosition();
    (IsVertical(axis) ? position.y : position.x) = IsVertical(axis) ? distance : -distance;
    content->SetAnchoredPosition(position);
}

void RecyclingList::ReloadData(int count) {
    count = CellPool::ValidCount(count);
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) {
        LogError("the recycling list on '" + name() + "' has no scroll view with a content");
        return;
    }
    if (subscribed_ != s) {
        if (ScrollRect* old = subscribed_.Get()) old->onValueChanged.Unsubscribe(token_);
        // The callback holds `this`, so it must be unsubscribed when the scroll view changes and
        // in OnDestroy.
        token_ = s->onValueChanged.Subscribe([this](Vec2) { Refresh(); });
        subscribed_ = s;
    }
    count_ = count;
    if (IsVertical(axis)) {
        // Stretched across the viewport and hung from its top edge, so y = 0 shows the first cell.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, Length()});
        content->SetAnchoredPosition({0, 0});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({Length(), 0});
        content->SetAnchoredPosition({0, 0});
    }
    s->StopMovement();
    pool_.ReleaseAll();
    Refresh();
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* s = Scroll();
    if (!s || !s->content) return;
    if (count_ == 0) return;
    index = std::clamp(index, 0, count_ - 1);
    const Rect view = s->ViewBounds();
    const float viewLength = IsVertical(axis) ? view.height : view.width;
    // Ten cells of 100 with spacing 10 and padding 20 make 1130; in a view of 300 the limit is
    // 830, so index 9, which starts at 1010, stops at 830.
    const float limit = std::max(0.0f, Length() - viewLength);
    s->StopMovement();
    SetScrolled(std::clamp(padding + static_cast<float>(index) * Step(), 0.0f, limit));
    Refresh();
}

void RecyclingList::Refresh() {
    ScrollRect* s = Scroll();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return;
    const Rect view = s->ViewBounds();
    const float viewLength = IsVertical(axis) ? view.height : view.width;
    const float scrolled = Scrolled();
    const float step = Step();
    // This empty range stands when there are no cells or the step is not a usable divisor.
    int first = 0, last = -1;
    if (count_ > 0 && step > 0) {
        // With step 110, padding 20, view 300 and 250 scrolled: floor(230 / 110) = 2 to floor(530
        // / 110) = 4.
        first = std::max(0, static_cast<int>(std::floor((scrolled - padding) / step)));
        last = std::min(count_ - 1, static_cast<int>(std::floor((scrolled + viewLength - padding) / step)));
    }
    pool_.createCell = createCell;
    pool_.fillCell = fillCell;
    pool_.Show(content, first, last);
    for (const auto& [index, cell] : pool_.Visible()) {
        auto* rect = dynamic_cast<RectTransform*>(cell->transform());
        if (!rect) continue;
        const float lead = padding + static_cast<float>(index) * step;
        if (IsVertical(axis)) {
            rect->SetAnchors({0.5f, 1}, {0.5f, 1});
            rect->SetSizeDelta(cellSize);
            rect->SetAnchoredPosition({0, -(lead + cellSize.y * (1 - rect->pivot().y))});
        } else {
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
            rect->SetSizeDelta(cellSize);
            rect->SetAnchoredPosition({lead + cellSize.x * rect->pivot().x, 0});
        }
    }
}

void RecyclingList::LateUpdate() {
    if (Scroll()) Refresh();
}

void RecyclingList::OnDestroy() {
    if (ScrollRect* s = subscribed_.Get()) s->onValueChanged.Unsubscribe(token_);
}

}  // namespace rt
