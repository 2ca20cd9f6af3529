// The gold-bar mission of a level: its groups of bars ordered by size, and the shake that shows
// where a bar lies when the player idles near the end of the level.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "puzzle/pieces/GoldBars.h"

class Board;

class GoldBarMission {
public:
    /// Seconds of idling before a shake.
    static constexpr float Def_DelayShake = 5.0f;

    /// Without a board or strings nothing; else one group per string, then the groups ordered
    /// by size, smallest first, equal sizes in their order.
    void SetData(Board* board, const std::vector<std::string_view>& strings);
    /// Releases every bar with nothing over it: no removal event will ever come for a bar that
    /// is bare from the start. Covered bars are left as they are.
    void CheckRelease();
    /// The idle shake: with 5 or fewer bars left, the smallest group's first uncovered bar, or
    /// else the first group's first bar whatever covers it.
    void UpdateMe(float delta);
    void Destroy();

    const std::vector<std::unique_ptr<GoldBars>>& groups() const { return _listGoldBars; }

private:
    std::vector<std::unique_ptr<GoldBars>> _listGoldBars;
    Board* _board = nullptr;
};
