/*
 * Decides when a rating request may be offered, opens it and builds its template. IsValidCondition
 * only checks and ShowPopup does not repeat that check, so a caller asks the first before calling
 * the second. Two marks stop further offers: isShowRatePopup in the statistics, set on opening,
 * and the LIKE_RATE_US_POPUP preference, set on pressing OK. The child names given in the template
 * are the paths that BrimAwake and Show look up, so both ends must change together.
 */
#include "lobby/PopupRateUs.h"

#include "characters/Character2DFaceMe.h"

#include <utility>
#include "puzzle/engine/GameState.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "shop/FindChildComponent.h"
#include "shop/ShopWidgets.h"
#include "sound/SoundManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/CommonData.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/StatisticsData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Without a GameState instance the answer is false, and the PLAY_LEVEL case then falls back to the
// plain clear count.
bool LastLevelEndedOnLastMove() { return GameState::HasInstance() && GameState::Instance()->CurrentMove() == 0; }

}  // namespace

bool PopupRateUs::IsValidCondition(E_CheckType type) {
    const GameSpec& option = GameConfig::option;
    UserData& user = UserData::Instance();
    const StatisticsData& statistics = user.statistics();
    if (option.REVIEW_ON != 1 || statistics.isShowRatePopup) return false;
    if (user.commonData().level < option.REVIEW_LEVEL) return false;
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::LIKE_RATE_US_POPUP, 0) == 1) return false;
    switch (type) {
        case E_CheckType::COMPLETE_EPISODE:
        case E_CheckType::COMPLETE_GROUP:
            return true;
        case E_CheckType::PLAY_LEVEL:
            // With REVIEW_CLEAR_COUNT at 3, a count of 1 is enough if the level ended with
            // CurrentMove() at 0; otherwise 1 and 2 are refused and 3 passes.
            if (statistics.LastLevelClearCountVolatile >= 1 && LastLevelEndedOnLastMove()) return true;
            return statistics.LastLevelClearCountVolatile >= option.REVIEW_CLEAR_COUNT;
    }
    // Reached only by a value outside the three enumerators.
    return false;
}

void PopupRateUs::ShowPopup(std::function<void()> onHideComplete) {
    // Marked first, so it is offered once even when the player leaves it at once.
    UserData::Instance().statistics().isShowRatePopup = true;
    PopupManager::Instance()->Show<PopupRateUs>().Then([onHideComplete = std::move(onHideComplete)](rt::Handle<PopupRateUs> popup) {
        if (!popup) {
            if (onHideComplete) onHideComplete();
            return;
        }
        if (onHideComplete) popup->delegateOnHide = onHideComplete;
    });
}

void PopupRateUs::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // The instance is kept between uses, so the clicks are subscribed once here, while the texts
    // and the layout choice are set anew in Show.
    destroyAfterUse = false;
    buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    buttonOK = FindChildComponent<rt::Button>(transform(), "Board/ButtonOK");
    _buttonNo = FindChildComponent<rt::Button>(transform(), "Board/ButtonNo");
    _character2D = FindChildComponent<Character2DFaceMe>(transform(), "Board/Slot/Portrait");
    // A missing child leaves the handle empty, and Show tests it before use.
    if (rt::Transform* a = transform()->Find("Board/TextA")) _goA = rt::Handle<rt::GameObject>(a->gameObject());
    if (rt::Transform* b = transform()->Find("Board/TextB")) _goB = rt::Handle<rt::GameObject>(b->gameObject());
    const rt::Handle<PopupRateUs> self(this);
    // The lambda keeps a handle and a member pointer, so a click that arrives after the popup is
    // gone calls nothing.
    const auto wire = [self](const rt::Handle<rt::Button>& button, void (PopupRateUs::*handler)()) {
        if (button) button->onClick.Subscribe([self, handler] {
            if (self) (self.Get()->*handler)();
        });
    };
    wire(buttonX, &PopupRateUs::OnClickX);
    wire(_buttonNo, &PopupRateUs::OnClickX);
    wire(buttonOK, &PopupRateUs::OnClickOK);
    if (_character2D) _character2D->SetFace("GOOD");
}

void PopupRateUs::Show() {
    AnimatorPopup::Show();
    // The texts are read when shown: the template is built before the tables are loaded.
    for (const auto& [path, id] : {std::pair{"Board/Title", "RateUs_Title"}, {"Board/TextA", "RateUs_TextA"},
                                   {"Board/TextB", "RateUs_TextB"}, {"Board/ButtonOK/Label", "RateUs_Rate"},
                                   {"Board/ButtonNo/Label", "RateUs_No"}})
        if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), path)) label->SetText(LocalString(id));
    // Exactly 1 picks TextA; any other value, such as 0 or 2, picks TextB. Both texts have the
    // same position and size, so just one may be active or they would overlap.
    const bool layoutA = GameConfig::option.REVIEW_AB == 1;
    if (_goA) _goA->SetActive(layoutA);
    if (_goB) _goB->SetActive(!layoutA);
    if (_character2D) _character2D->ShowAnimation();
}

void PopupRateUs::Hide() {
    AnimatorPopup::Hide();
    if (_character2D) _character2D->HideAnimation();
}

// Only this button writes the preference. X and No leave it alone, and then isShowRatePopup is the
// mark that blocks another offer.
void PopupRateUs::OnClickOK() {
    PlayGameButtonClick();
    GameConfig::OpenStore();
    PlayerPrefsManager::SetInt(PlayerPrefsManager::LIKE_RATE_US_POPUP, 1);
    Hide();
}

void PopupRateUs::OnClickX() {
    PlayGameButtonClick();
    Hide();
}

void RegisterServicesTemplates(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupRateUs>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupRateUs", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 600});
        rt::RectTransform* board = frame.board;
        MakeText("Title", board, {420, 56}, {0, 240}, 34);
        // Small enough that the line below reads on the board, not over the portrait.
        MakePlayerPortrait(board, {0, 50}, 0.8f);
        MakeText("TextA", board, {420, 60}, {0, -105}, 26);
        MakeText("TextB", board, {420, 60}, {0, -105}, 26);
        rt::Button* ok = MakeButton("ButtonOK", board, "ui_button_green", {200, 84}, {105, -220});
        MakeButtonLabel("Label", ok, {180, 60}, {0, 0}, 28);
        // The two 200-wide buttons stand 210 apart, at 105 and -105, which leaves a gap of 10
        // between them.
        rt::Button* no = MakeButton("ButtonNo", board, "ui_button_blue", {200, 84}, {-105, -220});
        MakeButtonLabel("Label", no, {180, 60}, {0, 0}, 28);
        MakeButton("ButtonX", board, "ui_button_close", {64, 64}, {200, 270});
        // The component sits on the root, so its "Board/..." paths start from its own transform.
        frame.Bind(*root->gameObject()->AddComponent<PopupRateUs>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
