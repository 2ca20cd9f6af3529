/*
 * Splits blocks into colour groups and then sorts the groups by size; Count appends to its lists,
 * so each count needs a fresh object.
 */
#include "puzzle/engine/BlockCountInfo.h"

#include <algorithm>

#include "puzzle/pieces/BlockBase.h"

void BlockCountInfo::Count(const std::vector<BlockBase*>& blocks) {
    // colours[i] is the colour of groups[i]: blocks coloured 3, 1, 3, 3 give colours {3, 1} and
    // groups of 3 and 1 blocks, stored below as 1, then 3.
    std::vector<int> colours;
    std::vector<std::vector<BlockBase*>> groups;
    for (BlockBase* block : blocks) {
        const auto at = std::find(colours.begin(), colours.end(), block->color);
        if (at == colours.end()) {
            colours.push_back(block->color);
            groups.push_back({block});
        } else {
            groups[static_cast<std::size_t>(at - colours.begin())].push_back(block);
        }
    }
    for (auto& group : groups) {
        if (group.size() > 2) isminimumthree = true;
        listofsamecolorblocklist.push_back(std::move(group));
    }
    // Compare gives 1, 0 or -1, so testing for < 0 makes the strict order that the sort needs.
    std::stable_sort(listofsamecolorblocklist.begin(), listofsamecolorblocklist.end(),
                     [](const auto& a, const auto& b) { return Compare(a, b) < 0; });
}

int BlockCountInfo::Compare(const std::vector<BlockBase*>& a, const std::vector<BlockBase*>& b) {
    if (a.size() > b.size()) return 1;
    if (a.size() < b.size()) return -1;
    return 0;
}

int BlockCountInfo::TotalRemainBlockCount() const {
    int total = 0;
    for (const auto& group : listofsamecolorblocklist) total += static_cast<int>(group.size());
    return total;
}
