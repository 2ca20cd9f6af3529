// The flash of a swapped pair of special pieces: the pooled "SPECIALBLOCKCOMBINE" in the board's
// outer effect layer, its animator state "PLAY" played once; given back at most once.
#pragma once

#include <functional>
#include <memory>

namespace Brimlet {
class PoolItemContainer;
}
class BoardCell;

class SkillCombineEffect {
public:
    SkillCombineEffect() = default;
    SkillCombineEffect(const SkillCombineEffect&) = delete;
    SkillCombineEffect& operator=(const SkillCombineEffect&) = delete;
    ~SkillCombineEffect() { Release(); }

    /// Plays the flash at (x, y, 0) and calls `onComplete` at its end; without the visual or its
    /// animation it is called at once, so nothing waits for a flash that cannot play.
    void Play(float x, float y, std::function<void()> onComplete);
    /// Plays the flash at the cell's display position, or the board's centre without a cell.
    void PlayAt(const BoardCell* cell, std::function<void()> onComplete);
    /// Gives the visual back to its pool, if still held.
    void Release();
    bool held() const { return static_cast<bool>(_poolItem); }

private:
    std::shared_ptr<Brimlet::PoolItemContainer> _poolItem;
};
