/*
 * Runs the bar where the player picks one of a task's options, previews it, and applies or cancels
 * it, for house props, special props and clothes alike. Execute or ExecuteClothes leads to Open,
 * which stores the task, the current option and the price but does not show the bar itself. A tap
 * updates the stored option and the preview; Apply settles the price, hides the bar and hands the
 * option on, while Cancel hides it and undoes the preview. The visible state guards both buttons,
 * so a tap that arrives once the bar is leaving does nothing.
 */
#include "episode/ChoiceTaskUI.h"

#include <algorithm>

#include "episode/EpisodePeers.h"
#include "episode/StructureEpisode.h"
#include "foundation/AnimationPlayer.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectTransform.h"
#include "services/AppEventManager.h"
#include "shop/PopupOutOfJewel.h"
#include "shop/ShopWidgets.h"
#include "shop/TopGoodsUI.h"
#include "foundation/BrimSDK.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/TimedStates.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

constexpr const char* kJewelCategory = "Prop-Additional";
// The bar's layout on the interface's 1080-wide canvas: four option cards in a row over the
// apply and cancel buttons.
constexpr float kBarHeight = 520;
constexpr float kOptionSize = 210;
// Measured from centre to centre, so the gap between two cards is 240 - 210 = 30.
constexpr float kOptionSpacing = 240;

// The bar slides in from below its place and out again, over the states' length.
std::shared_ptr<const rt::AnimatorController> SlideStates() {
    // Built at the first call and shared from then on.
    static const std::shared_ptr<const rt::AnimatorController> controller = [] {
        const auto slide = [](const char* name, float from, float to) {
            auto clip = std::make_shared<rt::AnimationClip>();
            clip->name = name;
            clip->length = ChoiceTaskUI::kSlideSeconds;
            rt::AnimationCurve curve;
            // The path is looked up by name below the animator's object, so it must match the
            // "Bar" child that BuildChoiceTaskUI creates.
            curve.path = "Bar";
            curve.property = rt::AnimatedProperty::PositionY;
            curve.keys = {{0, from}, {ChoiceTaskUI::kSlideSeconds, to}};
            clip->curves.push_back(std::move(curve));
            return clip;
        };
        // Show and Hide play these states by name; a rename has to be made there too.
        return MakeClipStates({{"FX_ChoiceTaskUIIn", slide("choice_in", -kBarHeight, 0)},
                               {"FX_ChoiceTaskUIOut", slide("choice_out", 0, -kBarHeight)}});
    }();
    return controller;
}

const Table_episode_propRow* PropRow(const std::string& id) { return TableManager::Instance()->Getepisode_propRow(id); }

}  // namespace

// Dresses one card for the task. A price belongs to the premium option alone, which Open takes to
// be the last one offered: with three options at 30 jewels, cards 1 and 2 are free and card 3 is
// priced.
void ChoicePropTaskItem::SetIconAndPrice(const std::string& strTaskId, int nPrice, bool bPremium, bool bBought) {
    const std::string icon = StructureEpisode::GetTaskIconSpriteName(strTaskId, index);
    if (imageIcon && rt::AssetLoader::Current().HasSprite(icon)) imageIcon->sprite = rt::AssetLoader::Current().LoadSprite(icon);
    const bool priced = bPremium && nPrice >= 1;
    if (goPriceFree) goPriceFree->SetActive(!priced);
    if (goPriceJewel) goPriceJewel->SetActive(priced);
    if (goPriceRoot) goPriceRoot->SetActive(priced && !bBought);
    if (!priced || !textJewel) return;
    // Red means the player has too few jewels. Having exactly the price is enough: 30 jewels for a
    // price of 30 gives the dark colour. The colour is settled here and does not follow later
    // changes of the balance.
    const bool short_ = UserData::Instance().commonData().jewel() < nPrice;
    textJewel->SetText(Format(short_ ? "<color=#FF2A00>{0}</color>" : "<color=#222222>{0}</color>", Format("{0:n0}", nPrice)));
}

// Opens the bar for a prop task. If the lobby has no bar, kTakenOption is chosen on the player's
// behalf, so the task can still go on.
void ChoiceTaskUI::Execute(StructureTask& task, const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex) {
    ChoiceTaskUI* choice = Lobby::HasInstance() ? dynamic_cast<ChoiceTaskUI*>(Lobby::Instance()->choiceTaskUI.Get()) : nullptr;
    if (choice) {
        choice->Open(&task, strTaskId, eState, nChoiceIndex);
        return;
    }
    // Recorded before the task moves on, so that the steps that follow can find the choice.
    UserData::Instance().currentOngoingTask.SetNumber(kTakenOption);
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    // A special prop is placed by its own install step once the camera has walked there.
    if (task.isSpecialTask()) task.NextStep()();
    else task.Change(kTakenOption - 1);
}

// Returns false if there is no bar. Unlike Execute, it then picks nothing, so the caller has to
// carry on by itself.
bool ChoiceTaskUI::ExecuteClothes(const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex) {
    ChoiceTaskUI* choice = Lobby::HasInstance() ? dynamic_cast<ChoiceTaskUI*>(Lobby::Instance()->choiceTaskUI.Get()) : nullptr;
    if (choice) choice->Open(nullptr, strTaskId, eState, nChoiceIndex);
    return choice != nullptr;
}

// Connects the widgets, so it must run after they are assigned. Nothing is cleared first: a second
// call would make each tap count twice. The handlers hold a handle rather than the bare pointer,
// and test it before use.
void ChoiceTaskUI::BrimAwake() {
    const rt::Handle<ChoiceTaskUI> self(this);
    if (buttonApply) buttonApply->onClick.Subscribe([self] {
        if (self) self->OnClickApply();
    });
    if (buttonCancel) buttonCancel->onClick.Subscribe([self] {
        if (self) self->OnClickCancel();
    });
    for (const rt::Handle<ChoicePropTaskItem>& item : arrChoiceItem) {
        if (!item || !item->buttonMenu) continue;
        const int option = item->index;
        item->buttonMenu->onClick.Subscribe([self, option] {
            SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_ui_prop_choose_click);
            if (self) self->OnSelectMenu(option);
        });
    }
    if (choiceSpecialTaskProp) choiceSpecialTaskProp->SetSelectListener([self](int option) {
        if (self) self->OnSelectMenu(option);
    });
    // Neither SHOW nor HIDE, so the first call of either method passes its guard.
    _eVisibleState = E_VisibleState::NONE;
}

void ChoiceTaskUI::Show() {
    DisplayMonoBehaviour::Show();
    // A repeated Show must not restart the slide of a bar already in place.
    if (_eVisibleState == E_VisibleState::SHOW) return;
    _eVisibleState = E_VisibleState::SHOW;
    // A slide out still under way must not hide the bar now shown again.
    BrimSDK::Instance()->StopRoutine(_slide);
    if (anim) AnimationPlayer::PlayMecanim(anim.Get(), "FX_ChoiceTaskUIIn");
    SetEnableButtons(true);
}

// The buttons go dead at once, but the object stays active until the slide out has ended. A second
// call during the slide returns at the guard.
void ChoiceTaskUI::Hide() {
    if (_eVisibleState == E_VisibleState::HIDE) return;
    _eVisibleState = E_VisibleState::HIDE;
    if (TopGoodsUI::HasInstance()) TopGoodsUI::Instance()->SetLobbyStateToDefault();
    SetEnableButtons(false);
    if (choiceSpecialTaskProp) choiceSpecialTaskProp->Hide();
    // With no animator, or on an inactive object, there is no slide to wait for, so the object is
    // hidden straight away. The base method is named outright because this override would stop at
    // its own guard.
    if (!anim || !gameObject()->activeInHierarchy()) {
        DisplayMonoBehaviour::Hide();
        return;
    }
    const rt::Handle<ChoiceTaskUI> self(this);
    BrimSDK::Instance()->StopRoutine(_slide);
    _slide = AnimationPlayer::PlayMecanim(anim.Get(), "FX_ChoiceTaskUIOut", [self] {
        // The state is tested again at the end of the slide, as a Show may have come in between.
        if (self && self->_eVisibleState == E_VisibleState::HIDE) self->DisplayMonoBehaviour::Hide();
    });
}

// Covers the cards, the special places, Apply and Cancel together; OnClickApply uses it as a lock
// while it settles the price.
void ChoiceTaskUI::SetEnableButtons(bool b) {
    if (buttonApply) buttonApply->SetInteractable(b);
    if (buttonCancel) buttonCancel->SetInteractable(b);
    for (const rt::Handle<ChoicePropTaskItem>& item : arrChoiceItem)
        if (item && item->buttonMenu) item->buttonMenu->SetInteractable(b);
    if (choiceSpecialTaskProp)
        for (const rt::Handle<ChoicePropSpecialTaskItem>& item : choiceSpecialTaskProp->arrChoiceItem)
            if (item && item->buttonMenu) item->buttonMenu->SetInteractable(b);
}

void ChoiceTaskUI::Open(StructureTask* task, const std::string& strTaskId, StructureTask::E_State eState, int nChoiceIndex) {
    _task = task;
    _strTaskId = strTaskId;
    // Kept apart from _nChoiceIndex, which changes with each tap, so OnClickApply can tell whether
    // the option was really changed.
    _nPrevChoiceIndex = nChoiceIndex;
    // In these two states the player cannot back out and has to apply an option.
    if (buttonCancel)
        buttonCancel->gameObject()->SetActive(eState != StructureTask::E_State::WAIT && eState != StructureTask::E_State::PROGRESSIVE);
    UserData& user = UserData::Instance();
    _nVestoraWay = user.GetVestoraWay(strTaskId);
    // Keeps the count within the cards that exist: with four cards, 6 becomes 4 and 0 becomes 1.
    // The inner max holds the upper bound at 1 even with no cards, since std::clamp needs its
    // bounds in order.
    _nDisplayNum = std::clamp(user.GetSlotType(strTaskId), 1, static_cast<int>(std::max<size_t>(1, arrChoiceItem.size())));
    _nChoiceIndex = nChoiceIndex;
    _nPriceJewel = 0;
    const bool special = task && task->isSpecialTask() && choiceSpecialTaskProp;
    // A special task gets no row here, which leaves its price at 0.
    const Table_episode_propRow* row = special ? nullptr : PropRow(strTaskId);
    const bool bought = user.taskData().IsPurchasedJewelProp(user.episode, strTaskId);
    const int price = row ? row->price_jewel : 0;
    // A special prop chooses its place on the house instead of the option buttons.
    if (special) {
        choiceSpecialTaskProp->Show();
        choiceSpecialTaskProp->SetData(*task, strTaskId, nChoiceIndex);
    } else if (choiceSpecialTaskProp) {
        choiceSpecialTaskProp->Hide();
    }
    for (const rt::Handle<ChoicePropTaskItem>& item : arrChoiceItem) {
        if (!item) continue;
        item->gameObject()->SetActive(!special && item->index <= _nDisplayNum);
        item->Select(item->index == nChoiceIndex);
        // The last card offered is the premium one; GetPriceJewel follows the same rule, so the
        // price shown and the price charged agree.
        item->SetIconAndPrice(strTaskId, price, item->index == _nDisplayNum, bought);
    }
    // A premium option once bought is free for good.
    _nPriceJewel = bought ? 0 : price;
    // The jewel balance appears when there is something left to pay for.
    if (_nPriceJewel > 0 && TopGoodsUI::HasInstance()) {
        TopGoodsUI::Instance()->SetLobbyState(TopGoodsUI::E_Align::LEFT, E_Goods::JEWEL);
        TopGoodsUI::Instance()->Appear(TopGoodsUI::E_Align::LEFT, E_Goods::JEWEL);
    }
    // Comes last, once the new choice and price are stored.
    CheckChoiceMenu();
}

// What Apply would charge now. With three options and a price of 30, choice 3 gives 30 and choices
// 1 and 2 give 0; after the purchase it is 0 for all.
int ChoiceTaskUI::GetPriceJewel() const { return _nPriceJewel > 0 && _nChoiceIndex == _nDisplayNum ? _nPriceJewel : 0; }

void ChoiceTaskUI::CheckChoiceMenu() {
    if (buttonApply) buttonApply->gameObject()->SetActive(IsAvaiableChoice());
}

// Marks the option on the cards and the special places and records it for the ongoing task. It
// leaves _nChoiceIndex alone; OnSelectMenu sets that beforehand.
void ChoiceTaskUI::SelectMenu(int nChoice) {
    for (const rt::Handle<ChoicePropTaskItem>& item : arrChoiceItem)
        if (item) item->Select(item->index == nChoice);
    if (choiceSpecialTaskProp) choiceSpecialTaskProp->SelectMenu(nChoice);
    CheckChoiceMenu();
    UserData::Instance().currentOngoingTask.SetNumber(nChoice);
}

void ChoiceTaskUI::OnSelectMenu(int nChoice) {
    // Stored first, because GetPriceJewel below reads it to tell the preview whether this option
    // costs jewels.
    _nChoiceIndex = nChoice;
    SelectMenu(nChoice);
    // Clothes are previewed on the character and have no task in the house to update.
    if (IsClothes()) {
        EpisodePeers::PlayCharacterAnimation(CharacterAnimation::E_State::MODEL_POSE, false);
        static_cast<void>(EpisodePeers::WearClothes(UserData::Instance().commonData().highestEpisode, _nVestoraWay, nChoice));
        return;
    }
    if (_task) {
        // The other options are switched off first, so the preview does not stand among them.
        _task->SetActiveAllChoiceNumber(false);
        _task->InstallPreview(nChoice, GetPriceJewel() > 0);
    }
}

void ChoiceTaskUI::OnClickApply() {
    SoundManager::Instance()->lobby().sfx().Play(E_LobbySFX::qvr_ui_prop_install);
    if (_eVisibleState != E_VisibleState::SHOW) return;
    // Off until the charge is settled: a second tap cannot pay twice.
    SetEnableButtons(false);
    UserData& user = UserData::Instance();
    // Read once and kept: _nPriceJewel is cleared after payment, yet the change event at the end
    // still needs to know whether jewels were spent.
    const int price = GetPriceJewel();
    if (price > 0) {
        if (!user.commonData().CheckJewelBuyable(price)) {
            AppEventManager::NO_MORE_JEWEL(kJewelCategory, _strTaskId, price);
            (void)PopupManager::Instance()->Show<PopupOutOfJewel>();
            // Nothing has been taken, so the bar stays open and the player can pick a free option
            // or try again.
            SetEnableButtons(true);
            return;
        }
        AppEventManager::JEWEL_CONSUMED(kJewelCategory, price);
        user.commonData().Consume(E_Goods::JEWEL, price);
        ObserverManager::Instance().jewel().Notify();
        user.taskData().SavePurchasedJewelProp(user.episode, _strTaskId);
        user.upgradeQuestData().AddDoneData(user.episode, E_UpgradeQuestType::PROP_PURCHASE);
        // The purchase is written before the jewels: a kill in between leaves the option bought
        // rather than the jewels gone for nothing.
        user.taskData().Save();
        user.SaveAllToLocal();
        // If the bar stays open after this, another Apply must not charge for the same option
        // again.
        _nPriceJewel = 0;
    }
    if (!IsAvaiableChoice()) {
        SetEnableButtons(true);
        return;
    }
    // Sets the state to HIDE before the task goes on, so further taps on Apply or Cancel are
    // dropped.
    Hide();
    if (IsClothes()) EpisodePeers::InstallClothesTask();
    else if (_task) {
        // A special task continues with its own next step, which NextStep returns and the second
        // pair of parentheses runs; a normal one is installed directly.
        if (_task->isSpecialTask()) _task->NextStep()();
        else _task->Install(_nChoiceIndex, true);
    }
    // Counts a replacement, not a first choice: from -1 to 2 is skipped, from 1 to 3 counts, and
    // from 2 to 2 does not.
    if (_nPrevChoiceIndex >= 0 && _nPrevChoiceIndex != _nChoiceIndex) {
        user.upgradeQuestData().AddDoneData(user.episode, E_UpgradeQuestType::PROP_CHANGE);
        const Table_episode_propRow* row = PropRow(_strTaskId);
        // Taken from the table, as GetPriceJewel is 0 once the option is owned. A premium option
        // bought earlier is thus reported as premium with no jewels spent.
        const bool premium = row && row->price_jewel > 0 && row->slot_type == _nChoiceIndex;
        AppEventManager::PROP_CHANGE(_strTaskId, Format("{0}", _nPrevChoiceIndex), Format("{0}", _nChoiceIndex),
                                     StructureTask::IsSpecialTask(_strTaskId), premium, price > 0);
    }
}

void ChoiceTaskUI::OnClickCancel() {
    PlayButtonClick();
    if (_eVisibleState != E_VisibleState::SHOW) return;
    // No jewels are involved: payment happens in OnClickApply alone, so the preview is all there
    // is to undo.
    Hide();
    if (IsClothes()) EpisodePeers::WearCancel(_strTaskId);
    else if (_task) _task->InstallCancel();
}

// Builds the bar in code, binds it and leaves it inactive. Names and order matter: the slide looks
// for "Bar", and the binding needs the finished widgets.
ChoiceTaskUI* BuildChoiceTaskUI(rt::Transform* parent) {
    rt::RectTransform* root = rt::RectTransform::Create("ChoiceTaskUI", parent);
    // Pivoted at its centre, where the bar's slide keys its place.
    root->SetAnchors({0, 0}, {1, 0});
    root->SetSizeDelta({0, kBarHeight});
    // The centre sits at 520 / 2 = 260, which puts the lower edge on the parent's bottom edge.
    root->SetAnchoredPosition({0, kBarHeight / 2});
    ChoiceTaskUI* choice = root->gameObject()->AddComponent<ChoiceTaskUI>();
    // The framed bar slides up from under the screen's bottom edge and back down.
    rt::RectTransform* bar = rt::RectTransform::Create("Bar", root);
    bar->SetAnchors({0, 0}, {1, 1});
    bar->SetSizeDelta({0, 0});
    // Sits on the root, not on the bar, because the curve's path starts from the animator's
    // object.
    rt::Animator* animator = root->gameObject()->AddComponent<rt::Animator>();
    animator->SetController(SlideStates());
    choice->anim = animator;
    rt::Image* frame = MakeImage("Frame", bar, "ui_frame", {0, 0}, {0, 10});
    auto* frameRect = static_cast<rt::RectTransform*>(frame->transform());
    frameRect->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size is relative to the bar: 40 narrower and 20 lower.
    frameRect->SetSizeDelta({-40, -20});
    frame->type = rt::Image::Type::Sliced;
    // The cards a task offers stand centred in their row.
    rt::RectTransform* options = MakeRect("Options", bar, {0, kOptionSize}, {0, 90});
    options->SetAnchors({0, 0.5f}, {1, 0.5f});
    auto* row = options->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    // Four cards take 4 * 210 + 3 * 30 = 930, which fits the 1080-wide canvas.
    row->spacing = kOptionSpacing - kOptionSize;
    row->childAlignment = rt::Alignment::MiddleCenter;
    for (int i = 0; i < 4; ++i) {
        rt::Button* menu = MakeButton(Format("Choice{0}", i + 1), options, "ui_panel", {kOptionSize, kOptionSize}, {0, 0});
        menu->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
        auto* menuRect = static_cast<rt::RectTransform*>(menu->transform());
        ChoicePropTaskItem* item = menu->gameObject()->AddComponent<ChoicePropTaskItem>();
        item->buttonMenu = menu;
        // Options count from 1, as the index tests in Open and GetPriceJewel expect.
        item->index = i + 1;
        // The option's own icon comes with the task (SetIconAndPrice).
        item->imageIcon = MakeRect("Icon", menuRect, {kOptionSize - 30, kOptionSize - 30}, {0, 0})->gameObject()->AddComponent<rt::Image>();
        item->imageIcon->preserveAspect = true;
        item->imageIcon->raycastTarget = false;
        rt::Image* select = MakeImage("Select", menuRect, "ui_select", {kOptionSize + 16, kOptionSize + 16}, {0, 0});
        select->type = rt::Image::Type::Sliced;
        select->raycastTarget = false;
        item->goSelect = select->gameObject();
        // A free option shows no price.
        item->goPriceFree = MakeRect("Free", menuRect, {0, 0}, {0, 0})->gameObject();
        rt::Image* jewel = MakeImage("Jewel", menuRect, "icon_jewel", {52, 52}, {-50, -kOptionSize / 2 - 40});
        jewel->raycastTarget = false;
        item->goPriceJewel = jewel->gameObject();
        item->textJewel = MakeText("Price", menuRect, {120, 52}, {30, -kOptionSize / 2 - 40}, 40);
        // Switching this object hides the number alone; the jewel picture is a separate object.
        item->goPriceRoot = item->textJewel->gameObject();
        choice->arrChoiceItem.emplace_back(item);
    }
    choice->buttonApply = MakeButton("ButtonApply", bar, "ui_button_green", {300, 110}, {200, -150});
    MakeButtonLabel("Label", choice->buttonApply.Get(), {280, 90}, {0, 0}, 44, LocalString("1"));
    choice->buttonCancel = MakeButton("ButtonCancel", bar, "ui_button_grey", {300, 110}, {-200, -150});
    MakeButtonLabel("Label", choice->buttonCancel.Get(), {280, 90}, {0, 0}, 44, LocalString("2"))->color = {0.26f, 0.26f, 0.26f, 1};
    for (rt::Button* button : {choice->buttonApply.Get(), choice->buttonCancel.Get()})
        button->gameObject()->GetComponent<rt::Image>()->type = rt::Image::Type::Sliced;
    // Placed under the root rather than the bar, so the slide does not carry the pins away from
    // the house. It gets as many places as there are cards, here four.
    choice->choiceSpecialTaskProp = BuildChoiceSpecialTaskProp(root, static_cast<int>(choice->arrChoiceItem.size()));
    // Called once all cards, buttons and places exist, since it skips whatever is not set.
    choice->BrimAwake();
    root->gameObject()->SetActive(false);
    return choice;
}

}  // namespace Brimlet
