// What the engine asks of the puzzle scene around it: the level's popups, its interface and the
// hand-over at the end of a level. Without a scene (a bare board, autoplay) the engine goes on as
// if each popup closed at once and the interface were not there.
#pragma once

#include <functional>
#include <string>

class IngameSceneLink {
public:
    virtual ~IngameSceneLink() = default;

    // Popups of the level; each callback runs once, when the popup has closed.
    virtual void ShowStartSlide(std::function<void()> onClose) = 0;
    virtual void ShowTutorial(int index, std::function<void()> onClose) = 0;
    virtual void ShowOutOfMoves(std::function<void()> onClose) = 0;
    virtual void ShowQuit(std::function<void()> onHide) = 0;
    virtual void ShowItemShop(int itemIdx, std::function<void(bool bPurchased, int nItemIndex)> onClose) = 0;
    /// The reward popup of a cleared level: the special prop when `taskId` is set, the goods of
    /// the reward-list row, then one of the two actions as the player leaves.
    virtual void ShowLevelReward(bool special, int episode, const std::string& taskId, const std::string& rewardListId,
                                 std::function<void()> onToLobby, std::function<void()> onNextLevel) = 0;
    /// The level-start popup of the player's next normal level; true when closed with Play.
    virtual void ShowNextLevelStart(std::function<void(bool bPlay)> onComplete) = 0;

    // The interface.
    virtual void ShowUI(bool show) = 0;
    virtual void EnableUI(bool enable) = 0;
    virtual void EnableItemMode(bool enable) = 0;
    virtual void SetBlocker(bool isShow) = 0;
    virtual void ShowLevelClearEffect(std::function<void()> onComplete) = 0;
    virtual void ShowPiggyBank(std::function<void()> onComplete) = 0;

    // The end of a level.
    virtual void MoveToLobby() = 0;
    virtual void CustomHandleQuitFaileGame() = 0;
    virtual void CustomHandleQuitFaileGameBoard() = 0;
    virtual void ConsoleLoadLevelFromStreamingAssets(int level) = 0;
};
