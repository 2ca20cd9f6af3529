// The board with the level's clear conditions that slides down at a level's start, rests and
// slides back up; a tap anywhere halves the steps still to come. The in-game music starts when
// it has gone.
#pragma once

#include <functional>
#include <vector>

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AbstractPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

class ClearCondition;

class PopupIngameStartSlide : public AbstractPopup {
public:
    /// Local Y of the two rests and the seconds of the three steps at normal speed.
    static constexpr float kFirstRestY = -30, kSecondRestY = -60;
    static constexpr float kDownSeconds = 0.5f, kRestSeconds = 0.6f, kUpSeconds = 0.3f, kUpWaitSeconds = 0.4f;
    /// The factor of the steps after a tap.
    static constexpr float kSkipSpeed = 0.5f;

    // Called in this order, on the main thread.
    void BrimAwake() override;
    /// The conditions of the game state's targets, the board's look, then the slide.
    void Show() override;
    /// The in-game music, and the widgets back to the pool.
    void OnHide() override;
    /// The back key never reaches the slide.
    void AndroidBackButton() override {}
    void BrimOnDestroy() override;

    /// Stores the callback run when the slide has gone.
    void Set(std::function<void()> close) { onClose = std::move(close); }
    /// A widget from the pool, or a new one; counted as active.
    rt::GameObject* GetClearConditionObject();
    /// Runs `onClose`, then hides.
    void Close();
    /// The background button: the steps to come take half as long.
    void OnSkipPopup() { speedUp = kSkipSpeed; }

    const std::vector<rt::Handle<ClearCondition>>& activeConditions() const { return _listActiveClearConditions; }
    size_t pooledConditions() const { return _listDeactiveClearConditions.size(); }

    rt::Handle<rt::Transform> conditionsContainer, animationRoot;
    rt::Handle<rt::GameObject> goBoardBasic, goBoardBonus;
    rt::Handle<rt::Button> btnBG;
    std::function<void()> onClose;
    float speedUp = 1;

private:
    static rt::Routine ProcessSlide(rt::Handle<PopupIngameStartSlide> self);

    std::vector<rt::Handle<ClearCondition>> _listActiveClearConditions;
    std::vector<rt::Handle<ClearCondition>> _listDeactiveClearConditions;
    rt::RoutineHandle _slide;
};

/// The template "PopupIngameStartSlide".
void RegisterIngameStartSlideTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
