// The choice among a task's options: one button per option, a jewel price on the premium
// (last) option of a priced prop, apply and, for a change, cancel. Tapping an option previews it
// in the house, or on the character for clothes; apply pays the premium once and installs the
// choice. Without a choice bar in the lobby a prop's choice takes option 1 at once, as applying
// it would.
#pragma once

#include <string>
#include <vector>

#include "episode/ChoiceSpecialTaskProp.h"
#include "episode/StructureTask.h"
#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace Brimlet {

/// One option button of the choice bar.
class ChoicePropTaskItem : public rt::Component {
public:
    rt::Handle<rt::Button> buttonMenu;
    int index = 1;  ///< the option it stands for, from 1
    rt::Handle<rt::GameObject> goSelect;
    rt::Handle<rt::Image> imageIcon;
    rt::Handle<rt::GameObject> goPriceFree;
    rt::Handle<rt::GameObject> goPriceJewel;
    rt::Handle<rt::GameObject> goPriceRoot;
    rt::Handle<rt::Text> textJewel;

    void Select(bool b) {
        if (goSelect) goSelect->SetActive(b);
    }
    void SetIconAndPrice(const std::string& strTaskId, int nPrice, bool bPremium, bool bBought);
};

class ChoiceTaskUI : public DisplayMonoBehaviour {
public:
    static constexpr int kTakenOption = 1;
    /// The length of the bar's in and out states.
    static constexpr float kSlideSeconds = 0.25f;
    enum class E_VisibleState { NONE = 0, SHOW = 1, HIDE = 2 };

    rt::Handle<rt::Button> buttonApply;
    rt::Handle<rt::Button> buttonCancel;
    std::vector<rt::Handle<ChoicePropTaskItem>> arrChoiceItem;
    rt::Handle<rt::Animator> anim;
    rt::Handle<ChoiceSpecialTaskProp> choiceSpecialTaskProp;

    /// Opens the lobby's choice for `task`, or takes option 1 when the lobby has none.
    static void Execute(StructureTask& task, const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex);
    /// Opens the lobby's choice for the clothes task `strTaskId`; false when the lobby has none.
    static bool ExecuteClothes(const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex);

    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    /// Opens for a task in `eState` whose option is `nChoiceIndex` now (-1: none); a clothes task
    /// has no house object.
    void Open(StructureTask* task, const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex);
    void OnSelectMenu(int nChoice);
    void OnClickApply();
    void OnClickCancel();
    void CheckChoiceMenu();
    bool IsAvaiableChoice() const { return _nChoiceIndex >= 0; }
    void SetEnableButtons(bool b);
    int GetSelectNumber() const { return _nChoiceIndex; }
    /// The jewels the selected option costs now.
    int GetPriceJewel() const;

private:
    /// Marks the option's button and makes it the ongoing task's option.
    void SelectMenu(int nChoice);
    bool IsClothes() const { return _nVestoraWay > 9; }

    rt::Handle<StructureTask> _task;
    std::string _strTaskId;
    int _nPrevChoiceIndex = -1;
    int _nChoiceIndex = -1;
    int _nPriceJewel = 0;
    int _nDisplayNum = 1;
    int _nVestoraWay = 0;
    E_VisibleState _eVisibleState = E_VisibleState::NONE;
    rt::RoutineHandle _slide;
};

/// The choice bar under `parent`, hidden.
ChoiceTaskUI* BuildChoiceTaskUI(rt::Transform* parent);

}  // namespace Brimlet
