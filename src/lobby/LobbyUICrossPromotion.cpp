/*
 * Decides whether the promotion button is on screen and opens its popup when pressed. The button
 * starts hidden, and each check either gives it a fresh icon and shows it or hides it again, so it
 * goes away once the player can play on.
 */
#include "lobby/LobbyUICrossPromotion.h"

#include <string>

#include "lobby/PopupCrossPromotion.h"
#include "runtime/ui/Image.h"
#include "services/TF_CrossPromotionBase.h"
#include "shop/FindChildComponent.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/TaskData.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

bool OutOfLivesOrLevels() {
    const GameSpec& option = GameConfig::option;
    UserData& user = UserData::Instance();
    LifeManager* lives = LifeManager::Instance();
    const int highest = user.commonData().highestEpisode;
    // Zero lives count only without unlimited lives. Reaching the last stage is not enough by
    // itself: that episode must be done too.
    return (!lives->isUnlimited() && lives->currentLife() < 1) || user.commonData().level >= option.MAX_LEVEL ||
           (highest >= option.MAX_STAGE && user.taskData().IsDoneEpisode(highest));
}

}  // namespace

void LobbyUICrossPromotion::BrimAwake() {
    LobbyUIElementButton::BrimAwake();
    if (!imageCrossPromotion) imageCrossPromotion = FindChildComponent<rt::Image>(transform(), "Icon");
    Hide();
}

void LobbyUICrossPromotion::CheckValid() {
    // Any other setting leaves the button as it was, hidden since BrimAwake. The tests below stop
    // at the first failure, so the icon is requested only when the player qualifies and promotion
    // data exists.
    if (GameConfig::option.CROSS_PROMOTION != 1) return;
    std::string link;
    rt::SpriteRef icon;
    // A button without its icon offers nothing to tap for, so a missing picture keeps it hidden.
    if (OutOfLivesOrLevels() && PopupCrossPromotion::HasPromotionData() &&
        TF_CrossPromotionBase::Instance().GetCrossPromotionImage(TF_CrossPromotionBase::kIconFile, link, icon) && icon) {
        if (imageCrossPromotion) imageCrossPromotion->sprite = icon;
        Show();
    } else {
        Hide();
    }
}

void LobbyUICrossPromotion::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    (void)PopupManager::Instance()->Show<PopupCrossPromotion>();
}

}  // namespace Brimlet
