/*
 * Builds the bar groups of a level, releases bars that start bare and picks the bar to shake,
 * trying the groups from the smallest size up.
 */
#include "puzzle/pieces/GoldBarMission.h"

#include <algorithm>

void GoldBarMission::SetData(Board* board, const std::vector<std::string_view>& strings) {
    if (!board || strings.empty()) return;
    _board = board;
    for (std::string_view text : strings) {
        auto group = std::make_unique<GoldBars>();
        group->SetData(board, text);
        _listGoldBars.push_back(std::move(group));
    }
    // The order is by area, so a 1 by 4 bar comes before a 2 by 3 one.
    std::stable_sort(_listGoldBars.begin(), _listGoldBars.end(),
                     [](const auto& a, const auto& b) { return a->GetSize() < b->GetSize(); });
}

void GoldBarMission::CheckRelease() {
    for (const auto& group : _listGoldBars)
        for (const auto& bar : group->bars())
            if (!bar->IsCleared() && !bar->HasCover()) bar->Clear();
}

void GoldBarMission::UpdateMe(float) {
    if (!_board) return;
    int left = 0;
    for (const auto& group : _listGoldBars) left += group->UnclearedCount();
    // The limit counts the bars of all groups together.
    if (left > 5) return;
    for (const auto& group : _listGoldBars)
        if (group->UnclearedCount() > 0 && group->PlayRandomShake(false)) return;
    if (!_listGoldBars.empty()) _listGoldBars.front()->PlayRandomShake(true);
}

void GoldBarMission::Destroy() {
    for (const auto& group : _listGoldBars) group->Destroy();
    _listGoldBars.clear();
    _board = nullptr;
}
