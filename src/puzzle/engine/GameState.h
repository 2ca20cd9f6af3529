// The per-level play state shared by the engine, the board, the pieces, the skills and the HUD:
// moves, level, combo, reward coins, the selected item, start boosters, clear targets, counters
// and progress flags. Raises an event when these change and draws the colours of new pieces.
#pragma once

#include <memory>
#include <vector>

#include "foundation/SingletonForGameObject.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/GameLevelData.h"
#include "runtime/Event.h"
#include "runtime/Math.h"

class CollectData;

class GameState : public Brimlet::SingletonForGameObject<GameState> {
public:
    /// Registers the count of levels started this run with the ad rules.
    void BrimAwake() override;

    int CurrentMove() const { return _intCurrentMove; }
    void SetCurrentMove(int value);
    int CurrentLevel() const { return _intCurrentLevel; }
    void SetCurrentLevel(int value);
    int CurrentCombo() const { return _intCurrentCombo; }
    /// Ignored while combos are not being counted.
    void SetCurrentCombo(int value);
    int CurrentRewardCoin() const { return _intCurrentRewardCoin; }
    void SetCurrentRewardCoin(int value);
    E_ItemsType CurrentItem() const { return _enumSelectedItem; }
    /// Raises ITEM_SELECTED for an item (again for the same one), ITEM_CANCELED for NONE.
    void SetCurrentItem(E_ItemsType item);

    /// The item has done its work: deselected without the selection events, then ITEM_COMPLETED.
    void ItemExecuteComplete();
    void OpenOptionPanel();
    void CloseOptionPanel();

    /// A colour 1..6 from the level's drop table.
    int PickColorFromDropTable();
    /// A wanted plain-piece target's colour that can drop, or 0.
    int PickColorFromDropTableCollectDataFirst();
    /// The tutorial page of the running level, or −1.
    int GetTutorialIndex() const;
    static int GetTutorialIndex(int level, Enum_LevelType levelType);

    // Clear targets. Pieces are given by kind, colour, whether they fly to their icon and where
    // they are; every matching target counts (a coloured and an uncoloured one both do).
    bool CheckCompleteBlock(E_Blocktype type, int color) const;
    void CollectBlock(E_Blocktype type, int color, bool isCollectEffectNeeded, rt::Vec3 position, int health = 0);
    void IncreaseCollectBlockCount(E_Blocktype type, int color, int n);
    void RefreshCollectBlockCount(E_Blocktype type, int color, int n);
    bool CheckCompleteBlockLayered(E_BlockLayeredType type, int color) const;
    void CollectBlockLayered(E_BlockLayeredType type, int color, bool isCollectEffectNeeded, rt::Vec3 position);
    void RefreshCollectBlockLayeredCount(E_BlockLayeredType type, int color, int n);
    void CollectTileLayered(E_TileLayeredType type, int color, rt::Vec3 position);
    void DecreaseCollectTileLayeredCount(E_TileLayeredType type, int color, int n);
    void RefreshCollectTileLayeredCount(E_TileLayeredType type, int color, int n);
    bool CheckCompleteTileLayered(E_TileLayeredType type, int color) const;
    int GetCurrnetTileLayeredCount(E_TileLayeredType type, int color) const;
    bool CheckCompleteCollectMission(E_MissionType type, int color) const;
    int GetCurrnetCollectMissionCount(E_MissionType type, int color) const;
    void CollectMission(E_MissionType type, int color, rt::Vec3 position, rt::Vec2 size);
    /// No target has a real count of 1 or more; an empty list is cleared.
    bool IsCleared() const;
    void TrueCollect() {}

    bool booster_1 = false, booster_2 = false, booster_3 = false;
    bool boosterApplied = false;
    std::vector<E_Blocktype> boosters;
    int maxrow = 0, minrow = 0, maxcol = 0, mincol = 0;
    bool isQuitRequested = false;
    bool isRetryRequested = false;
    bool isBringDownLevel = true;
    int bringdownCountOnBoard = 0;
    int bringdownMax = 0;
    int bringdownRemain = 0;
    bool bringdownCollectedAtThisTurn = false;
    bool isJackInTheBoxLevel = false;
    int jackintheboxRemain = 0;
    GameLevelData leveldata;
    int boosterFlag = 0;
    bool extraMove = false;
    int extraMovePurchaseCount = 0;
    int playCountInSession = 0;
    bool hasGotMoveFromAD = false;
    std::vector<std::shared_ptr<CollectData>> collectTargets;
    float IsBoardFreeze = 0;
    int RemainMove = 0;
    bool isCountingCombo = false;
    int ItemUseCount = 0;
    float StartTimeStamp = 0;
    bool IsLevelStarted = false;
    bool isFirstUserturnStarted = false;
    bool IsItemTurn = false;

    rt::Event<> MOVE_CHANGED, LEVEL_CHANGED, COMBO_CHANGED, REWARDCOIN_CHANGED, ITEM_SELECTED, ITEM_CANCELED,
        ITEM_COMPLETED, OPTION_OPENED, OPTION_CLOSED;

private:
    bool CheckComplete(char category, int kind, int color) const;
    int FirstCount(char category, int kind, int color) const;

    int _intCurrentMove = 0;
    int _intCurrentLevel = 0;
    int _intCurrentCombo = 0;
    int _intCurrentRewardCoin = 0;
    E_ItemsType _enumSelectedItem = E_ItemsType::NONE;
};
