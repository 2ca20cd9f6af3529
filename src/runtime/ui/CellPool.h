// The cells of a recycling view: only the cells in view exist, a cell that leaves the view goes
// back to the pool (inactive) and the next index that comes into view takes it and is refilled.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "runtime/Object.h"

namespace rt {

class GameObject;
class RectTransform;

class CellPool {
public:
    /// Makes a new cell under `parent` (from a template).
    using Factory = std::function<GameObject*(RectTransform& parent)>;
    /// Shows item `index` in a cell.
    using Fill = std::function<void(GameObject& cell, int index)>;

    Factory createCell;
    Fill fillCell;

    /// Makes the cells first..last (inclusive; none when last < first) the ones shown, new ones
    /// made under `parent`. Cells that stay in view are not filled again.
    void Show(RectTransform* parent, int first, int last);
    /// Returns every cell to the pool, so the next Show fills all of them afresh.
    void ReleaseAll();
    GameObject* CellAt(int index) const;
    /// The cells shown, with their indices, in index order.
    std::vector<std::pair<int, GameObject*>> Visible() const;
    /// `count` when it is a count of cells; a negative one logs and gives none.
    static int ValidCount(int count);
    /// Cells made so far: stays at the count in view as the view scrolls.
    int createdCount() const { return created_; }

private:
    std::vector<std::pair<int, Handle<GameObject>>> visible_;
    std::vector<Handle<GameObject>> free_;
    int created_ = 0;
};

}  // namespace rt
