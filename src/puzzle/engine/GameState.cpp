/*
 * Holds the state of the level in play: moves, combo, coins, the selected item and the collect
 * targets. Setters store a value and then raise its event. Collect calls go to each matching
 * target, either lowering its counts directly or handing it to GameSceneEffectManager as a throw.
 * A target has two counts: currentRealCount, which falls when a throw starts and decides
 * IsCleared, and currentcount, which the completion checks read.
 */
#include "puzzle/engine/GameState.h"

#include "foundation/Utility.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameSceneEffectManager.h"
#include "runtime/Random.h"
#include "userdata/ADConfig.h"

namespace {

// The setters store their value before calling this, so a listener that reads the state back gets
// the new one.
void RaiseIfHeard(rt::Event<>& event) {
    if (event.HasListeners()) event.Raise();
}

template <class Kind>
int K(Kind kind) {
    return static_cast<int>(kind);
}

}  // namespace

void GameState::BrimAwake() {
    // Captures nothing and looks the instance up at each call, so the function can outlive this
    // object and then returns 0.
    Brimlet::ADConfig::playCountInSession = [] { return HasInstance() ? Instance()->playCountInSession : 0; };
}

void GameState::SetCurrentMove(int value) {
    _intCurrentMove = value;
    RaiseIfHeard(MOVE_CHANGED);
}

void GameState::SetCurrentLevel(int value) {
    _intCurrentLevel = value;
    RaiseIfHeard(LEVEL_CHANGED);
}

void GameState::SetCurrentCombo(int value) {
    // While combos are not counted, any value is dropped without an event, a reset to 0 included.
    if (!isCountingCombo) return;
    _intCurrentCombo = value;
    RaiseIfHeard(COMBO_CHANGED);
}

void GameState::SetCurrentRewardCoin(int value) {
    _intCurrentRewardCoin = value;
    RaiseIfHeard(REWARDCOIN_CHANGED);
}

void GameState::SetCurrentItem(E_ItemsType item) {
    _enumSelectedItem = item;
    RaiseIfHeard(item != E_ItemsType::NONE ? ITEM_SELECTED : ITEM_CANCELED);
}

void GameState::ItemExecuteComplete() {
    _enumSelectedItem = E_ItemsType::NONE;
    RaiseIfHeard(ITEM_COMPLETED);
    // Raised before this increment: listeners of ITEM_COMPLETED find no item selected but still
    // read the use count without this use.
    ItemUseCount += 1;
}

void GameState::OpenOptionPanel() { RaiseIfHeard(OPTION_OPENED); }

void GameState::CloseOptionPanel() { RaiseIfHeard(OPTION_CLOSED); }

int GameState::PickColorFromDropTable() {
    const int r = rt::Random::Range(0, leveldata.droptotal);
    for (int k = 0; k < 6; ++k) {
        // "At most": with equal weights the first colour gets one value of r more.
        if (leveldata.drop_data[k] != 0 && r <= leveldata.drop_cumulative[k]) return k + 1;
    }
    // Reached when all six weights are 0.
    return 1;
}

// Gathers the colours of the normal-block targets that still have a count, shuffles them and
// returns the first one the drop table allows. A colour wanted by two targets is in the list twice
// and so comes first more often. The result 0 means no such colour, and the caller must then
// choose another way.
int GameState::PickColorFromDropTableCollectDataFirst() {
    std::vector<int> colors;
    for (const auto& target : collectTargets) {
        if (target->IsNormalBlock() && target->currentcount() >= 1) colors.push_back(target->targetcolor);
    }
    Brimlet::Utility::ShuffleList(colors);
    for (int color : colors) {
        // The range test comes first because color - 1 indexes an array of six.
        if (color >= 1 && color <= 6 && leveldata.drop_data[color - 1] != 0) return color;
    }
    return 0;
}

int GameState::GetTutorialIndex() const { return GetTutorialIndex(leveldata.gid, leveldata.level_type); }

int GameState::GetTutorialIndex(int level, Enum_LevelType levelType) {
    // Level numbers count only for normal levels: normal level 16 gives 5, while level 16 of
    // another type gives -1.
    if (levelType != Enum_LevelType::Normal) return -1;
    switch (level) {
        case 1: return 0;
        case 2: return 1;
        case 3: return 2;
        case 4: return 3;
        case 5: return 4;
        case 16: return 5;
        case 41: return 6;
        case 66: return 7;
        default: return -1;
    }
}

// The first matching target decides, even if later ones match too. Something that is no target
// counts as complete.
bool GameState::CheckComplete(char category, int kind, int color) const {
    for (const auto& target : collectTargets) {
        if (target->CheckTarget(category, kind, color)) return target->currentcount() < 1;
    }
    return true;
}

int GameState::FirstCount(char category, int kind, int color) const {
    for (const auto& target : collectTargets) {
        if (target->CheckTarget(category, kind, color)) return target->currentcount();
    }
    return 0;
}

// The letter keeps the enums apart, since equal numbers in block, layered, tile and mission enums
// mean different things: 'B', 'L', 'Y' and 'M' in that order.
bool GameState::CheckCompleteBlock(E_Blocktype type, int color) const { return CheckComplete('B', K(type), color); }

// Unlike CheckComplete this does not stop at the first match, so one block can count for several
// targets. Without an effect both counts fall here; with one, the manager lowers the real count
// and must not be preceded by a decrement here, or the block would count twice.
void GameState::CollectBlock(E_Blocktype type, int color, bool isCollectEffectNeeded, rt::Vec3 position, int health) {
    for (const auto& target : collectTargets) {
        if (!target->CheckTarget('B', K(type), color)) continue;
        if (!isCollectEffectNeeded) {
            target->currentRealCount -= 1;
            target->setCurrentcount(target->currentcount() - 1);
            continue;
        }
        GameSceneEffectManager* effects = GameSceneEffectManager::Instance();
        switch (type) {
            case E_Blocktype::BRINGDOWN: effects->AddBringdownCollectThrow(target, position, color); break;
            case E_Blocktype::BOX: effects->AddSlimeBearCollectThrow(target, position); break;
            case E_Blocktype::JACKINTHEBOX: effects->AddIceCreamCollectThrow(target, position); break;
            case E_Blocktype::BIGPLATE: effects->AddLipstickCollectThrow(target, position, health); break;
            default: effects->AddDefaultCollectThrow(target, position, 0.0f, 1.0f, 1.0f); break;
        }
    }
}

void GameState::IncreaseCollectBlockCount(E_Blocktype type, int color, int n) {
    for (const auto& target : collectTargets) {
        if (!target->CheckTarget('B', K(type), color)) continue;
        target->currentRealCount += n;
        target->setCurrentcount(target->currentcount() + n);
    }
}

namespace {

// Overwrites both counts instead of adjusting them, so counts that differ, such as 3 and 5, both
// become n, and repeating the call changes nothing.
void RefreshCounts(const std::vector<std::shared_ptr<CollectData>>& targets, char category, int kind, int color, int n) {
    for (const auto& target : targets) {
        if (!target->CheckTarget(category, kind, color)) continue;
        target->currentRealCount = n;
        target->setCurrentcount(n);
    }
}

}  // namespace

void GameState::RefreshCollectBlockCount(E_Blocktype type, int color, int n) {
    RefreshCounts(collectTargets, 'B', K(type), color, n);
}

bool GameState::CheckCompleteBlockLayered(E_BlockLayeredType type, int color) const {
    return CheckComplete('L', K(type), color);
}

void GameState::CollectBlockLayered(E_BlockLayeredType type, int color, bool isCollectEffectNeeded, rt::Vec3 position) {
    for (const auto& target : collectTargets) {
        if (!target->CheckTarget('L', K(type), color)) continue;
        if (!isCollectEffectNeeded) {
            target->currentRealCount -= 1;
            target->setCurrentcount(target->currentcount() - 1);
        } else {
            GameSceneEffectManager::Instance()->AddDefaultCollectThrow(target, position, 0.0f, 1.0f, 1.0f);
        }
    }
}

void GameState::RefreshCollectBlockLayeredCount(E_BlockLayeredType type, int color, int n) {
    RefreshCounts(collectTargets, 'L', K(type), color, n);
}

// Always goes through a throw; DecreaseCollectTileLayeredCount is the way to lower the counts
// without one.
void GameState::CollectTileLayered(E_TileLayeredType type, int color, rt::Vec3 position) {
    for (const auto& target : collectTargets) {
        if (target->CheckTarget('Y', K(type), color)) {
            GameSceneEffectManager::Instance()->AddDefaultCollectThrow(target, position, 0.0f, 1.0f, 1.0f);
        }
    }
}

void GameState::DecreaseCollectTileLayeredCount(E_TileLayeredType type, int color, int n) {
    for (const auto& target : collectTargets) {
        if (!target->CheckTarget('Y', K(type), color)) continue;
        // Nothing stops at 0 here; the checks use "< 1" and ">= 1", so a negative count also reads
        // as complete.
        target->currentRealCount -= n;
        target->setCurrentcount(target->currentcount() - n);
    }
}

void GameState::RefreshCollectTileLayeredCount(E_TileLayeredType type, int color, int n) {
    RefreshCounts(collectTargets, 'Y', K(type), color, n);
}

bool GameState::CheckCompleteTileLayered(E_TileLayeredType type, int color) const {
    return CheckComplete('Y', K(type), color);
}

int GameState::GetCurrnetTileLayeredCount(E_TileLayeredType type, int color) const {
    return FirstCount('Y', K(type), color);
}

bool GameState::CheckCompleteCollectMission(E_MissionType type, int color) const {
    return CheckComplete('M', K(type), color);
}

int GameState::GetCurrnetCollectMissionCount(E_MissionType type, int color) const {
    return FirstCount('M', K(type), color);
}

void GameState::CollectMission(E_MissionType type, int color, rt::Vec3 position, rt::Vec2 size) {
    if (type == E_MissionType::NONE) return;
    for (const auto& target : collectTargets) {
        if (target->CheckTarget('M', K(type), color)) {
            GameSceneEffectManager::Instance()->AddHiddenObjectCollectThrow(target, position, size);
        }
    }
}

// Reads the real count, so it turns true as soon as the last throw has started: with a real count
// of 0 and a currentcount of 1 the level is cleared while CheckComplete still says no. A level
// without targets is cleared from the start.
bool GameState::IsCleared() const {
    for (const auto& target : collectTargets) {
        if (target->currentRealCount >= 1) return false;
    }
    return true;
}
