/*
 * Shows a banner for another app with an install button that leads to its store page. The template
 * builder at the end creates the widgets, BrimAwake finds them again by path and wires the clicks,
 * and Show loads the banner and link each time. If no offer is available, Show closes the popup at
 * once.
 */
#include "lobby/PopupCrossPromotion.h"

#include "foundation/Debug.h"
#include "lobby/LobbyUI.h"
#include "platform/StorePage.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "sound/SoundManager.h"
#include "services/TF_CrossPromotionBase.h"
#include "shop/FindChildComponent.h"
#include "shop/ShopWidgets.h"
#include "ui/PopupCommon.h"
#include "ui/PopupTemplates.h"
#include "userdata/GameConfig.h"

namespace Brimlet {

bool PopupCrossPromotion::HasPromotionData() {
    // HasInstance comes first, so Instance is not touched when the service does not exist.
    return TF_CrossPromotionBase::HasInstance() && TF_CrossPromotionBase::Instance().currentCrossPromotionData.has_value();
}

void PopupCrossPromotion::BrimAwake() {
    AnimatorPopup::BrimAwake();
    // The popup is kept for another showing, which is why Show resets its state instead of relying
    // on a fresh object.
    destroyAfterUse = false;
    // These paths must match the names given in the template below; after a rename there, the
    // lookup would miss the widget.
    buttonInstall = FindChildComponent<rt::Button>(transform(), "Board/ButtonInstall");
    buttonX = FindChildComponent<rt::Button>(transform(), "Board/ButtonX");
    imageThumb = FindChildComponent<rt::Image>(transform(), "Board/Thumb");
    const rt::Handle<PopupCrossPromotion> self(this);
    if (buttonInstall) buttonInstall->onClick.Subscribe([self] {
        if (self) self->OnClickInstall();
    });
    if (buttonX) buttonX->onClick.Subscribe([self] {
        if (self) self->OnClickX();
    });
}

void PopupCrossPromotion::Show() {
    AnimatorPopup::Show();
    // Cleared before the offer is looked up, so a failed showing cannot leave the previous offer's
    // link behind.
    targetStoreURL.clear();
    rt::SpriteRef banner;
    std::string link;
    // GetCrossPromotionImage fills both link and banner. They are used only if it succeeds, and
    // the || skips the call when there is no promotion data.
    if (!HasPromotionData() || !TF_CrossPromotionBase::Instance().GetCrossPromotionImage(TF_CrossPromotionBase::kBannerFile, link, banner)) {
        // Every opener goes through here: without this run's offer there is nothing to show.
        HideImmediately();
        return;
    }
    targetStoreURL = link;
    if (imageThumb) imageThumb->sprite = banner;
    // Read when shown: the template is built before the tables are loaded.
    if (const rt::Handle<rt::Text> label = FindChildComponent<rt::Text>(transform(), "Board/ButtonInstall/Label"))
        label->SetText(LocalString("CrossPromotion_Install"));
}

void PopupCrossPromotion::OnClickInstall() {
    PlayButtonClick();
    // Without a store page object the address is only logged. The popup hides either way.
    if (GameConfig::storePage) GameConfig::storePage->Open(targetStoreURL);
    else Debug::Log("open url: " + targetStoreURL);
    Hide();
}

void PopupCrossPromotion::OnClickX() {
    PlayButtonClick();
    Hide();
}

// Registers a builder rather than a finished popup; the lambda makes the whole tree under the
// given parent when it is called.
void RegisterPopupCrossPromotionTemplate(rt::AssetLoader& loader) {
    RegisterPopupTemplate<PopupCrossPromotion>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot("PopupCrossPromotion", parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {480, 620});
        // The banner comes from the data folder when the popup shows.
        MakeRect("Thumb", frame.board, {440, 440}, {0, 60})->gameObject()->AddComponent<rt::Image>();
        MakeButtonLabel("Label", MakeButton("ButtonInstall", frame.board, "ui_button_green", {240, 84}, {0, -240}), {220, 60},
                        {0, 0}, 30);
        MakeButton("ButtonX", frame.board, "ui_button_close", {64, 64}, {200, 280});
        // The component is added after its child widgets are in place, so that its lookups by path
        // can find them, and the frame is then bound to it.
        frame.Bind(*root->gameObject()->AddComponent<PopupCrossPromotion>());
        return root->gameObject();
    });
}

}  // namespace Brimlet
