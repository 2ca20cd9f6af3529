/*
 * Keeps two lists of handles, the cells on show with their indices and the idle ones, and moves
 * cells between them as the range changes. Show does all the moving: it drops dead cells, retires
 * those out of range, then covers the missing indices from the idle list before asking the factory
 * for more.
 */
#include "runtime/ui/CellPool.h"

#include <algorithm>
#include <string>

#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

void CellPool::Show(RectTransform* parent, int first, int last) {
    // Cells destroyed by their owner are forgotten; cells out of range go back to the pool.
    std::erase_if(free_, [](const Handle<GameObject>& h) { return !h || h->IsDestroying(); });
    std::vector<std::pair<int, Handle<GameObject>>> kept;
    for (auto& [index, cell] : visible_) {
        if (!cell || cell->IsDestroying()) continue;
        if (index >= first && index <= last) {
            kept.emplace_back(index, cell);
        } else {
            cell->SetActive(false);
            free_.push_back(cell);
        }
    }
    visible_ = std::move(kept);
    for (int index = first; index <= last; ++index) {
        // A cell that stayed in range is left as it is; only indices without a cell go on to be
        // filled.
        if (CellAt(index)) continue;
        GameObject* cell = nullptr;
        if (!free_.empty()) {
            cell = free_.back().Get();
            free_.pop_back();
            cell->SetActive(true);
        } else if (createCell && parent) {
            cell = createCell(*parent);
            if (!cell) {
                LogError("a recycling view's cell factory made no cell");
                return;
            }
            ++created_;
        } else {
            LogError("a recycling view has no cell factory");
            return;
        }
        visible_.emplace_back(index, cell);
        // A reused cell still carries its former item, so it is filled just like a new one.
        if (fillCell) fillCell(*cell, index);
    }
    // New cells are appended after the kept ones: going from 3..5 to 2..4 leaves 3, 4, 2 until
    // this sort.
    std::sort(visible_.begin(), visible_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

int CellPool::ValidCount(int count) {
    if (count >= 0) return count;
    LogError("a recycling view's cell count cannot be negative: " + std::to_string(count));
    return 0;
}

// The range 0..-1 is empty, so no cell is made and the null parent is not used.
void CellPool::ReleaseAll() { Show(nullptr, 0, -1); }

GameObject* CellPool::CellAt(int index) const {
    for (const auto& [i, cell] : visible_)
        if (i == index) return cell.Get();
    return nullptr;
}

std::vector<std::pair<int, GameObject*>> CellPool::Visible() const {
    std::vector<std::pair<int, GameObject*>> out;
    // A cell destroyed since the last Show has an empty handle and is left out.
    for (const auto& [i, cell] : visible_)
        if (GameObject* go = cell.Get()) out.emplace_back(i, go);
    return out;
}

}  // namespace rt
