// The level-start popup: the level's title, its clear conditions and three booster slots, the
// start ad button and Play. Play with a life stores the chosen boosters in the game state and
// tells the caller; without one it opens the life shop.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/scene/ClearConditionPlaces.h"
#include "runtime/Object.h"
#include "ui/AnimatorPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rt

class GameLevelData;

namespace Brimlet {

class BoosterItemSlot;

class PopupGameStart : public AnimatorPopup {
public:
    using OnComplete = std::function<void(bool bPlay)>;
    /// Places of clear conditions on the board.
    static constexpr int kConditionPlaces = ClearConditionPlaces::kCount;

    // Called in this order, on the main thread.
    void BrimAwake() override;
    void Show() override;
    void OnShow() override;
    void Hide() override;
    /// The caller's callback with `_clickPlay`, or the default start from the lobby.
    void OnHide() override;
    /// Ignored while a lobby tutorial plays.
    void AndroidBackButton() override;

    /// Prepares the popup for a level after Show: the level, its title, conditions and slots,
    /// then the preselected boosters. `nSpecialLevel` below zero: the first open special level.
    void Set(Enum_LevelType levelType, OnComplete onComplete, int nSpecialLevel, int startBoosterFlag);
    void LoadLevelAndSet(Enum_LevelType targetType, int specialLevel);
    bool TryGetSpecialLevel(int& level) const;
    void SetLevelStyle(const GameLevelData& levelData);
    void SetClearConditions(const GameLevelData& levelData);
    void ShowClearCondition(std::string_view clearCondition);
    void SetBoosters(const GameLevelData& levelData);
    void SetStartBoosters(int flag);
    /// The chosen boosters as bits 1, 2, 4: every selected slot, whatever the level allows or
    /// the player still owns (an unlimited booster is selected by its slot).
    int GetBoosterFlag() const;
    /// The player's level is not past MAX_LEVEL.
    bool CheckPlayable() const;

    void OnClickPlay();
    /// The lobby tutorial's play step.
    void ForTutorial() { OnClickPlay(); }
    void OnBtnClose();
    /// A slot asks to buy booster `itemID`: the item shop for it.
    void OnItemBuy(int itemID);
    /// The item shop has closed.
    void OnItemPurchased(bool bPurchased, int nItemIndex);

    rt::Handle<rt::Button> btnPlay, btnClose;
    rt::Handle<rt::Text> tfTitle;
    std::array<rt::Handle<BoosterItemSlot>, 3> goBoosterIcon;
    std::array<rt::Handle<rt::GameObject>, kConditionPlaces> _listClearConditionContainer;
    std::array<rt::Handle<rt::Image>, kConditionPlaces> _listClearConditionImages;
    std::array<rt::Handle<rt::Text>, kConditionPlaces> _listClearConditionCounts;
    std::vector<rt::Handle<rt::GameObject>> bonusObjects;

    bool _bInit = true;
    Enum_LevelType _currentTargetLevelType = Enum_LevelType::Normal;
    int nSpecialLevel = -1;
    OnComplete onCompleteCallback;
    bool _clickPlay = false;

private:
    ClearConditionPlaces Places() {
        return {_listClearConditionContainer, _listClearConditionImages, _listClearConditionCounts};
    }
    /// From the lobby after Play: the blurred snapshot, then the puzzle scene.
    void DefaultLevelStart();
};

/// The template "PopupGameStart".
void RegisterGameStartTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
