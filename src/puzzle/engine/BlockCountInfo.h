// The blocks of a shuffle grouped by colour: one list per colour, the smallest group first.
#pragma once

#include <vector>

class BlockBase;

class BlockCountInfo {
public:
    /// Groups the blocks by colour in the order the colours first come, each group in the
    /// blocks' order, then sorts the groups by size, smallest first (equal sizes keep their order).
    void Count(const std::vector<BlockBase*>& blocks);
    /// 1 when a has more blocks than b, −1 when fewer, 0 when as many.
    static int Compare(const std::vector<BlockBase*>& a, const std::vector<BlockBase*>& b);
    /// Some colour has three blocks or more and there are two colours at least.
    bool IsPossibleToMakeThreeMatchPattern() const { return isminimumthree && listofsamecolorblocklist.size() >= 2; }
    int TotalRemainBlockCount() const;

    std::vector<std::vector<BlockBase*>> listofsamecolorblocklist;
    bool isminimumthree = false;
};
