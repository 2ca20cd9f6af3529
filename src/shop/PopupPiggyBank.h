// The piggy bank: its gauge of collected jewels and, once full, the buy button that empties it
// into the balance. The rules and the steps live in the player's piggy-bank record.
#pragma once

#include <vector>

#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "ui/AbstractPopup.h"

namespace rt {
class AssetLoader;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace Brimlet {

class PiggyBankData;

class PopupPiggyBank : public AbstractPopup {
public:
    rt::Handle<rt::Button> buttonX, buttonPurchase, buttonShowInfo;
    rt::Handle<rt::Text> textPrice;
    rt::Handle<rt::Image> imgGauge;
    rt::Handle<rt::Text> textCollectedJewels, textMaxJewels, textDesc;
    rt::Handle<rt::GameObject> goValidPurchase, goInvalidPurchase;
    /// The pig pictures: 0 empty, 1 partly filled, 2 full.
    std::vector<rt::Handle<rt::GameObject>> goPigState;
    rt::Handle<rt::Text> txtSaleTag;

    void BrimAwake() override;
    void Show() override;
    void Hide() override;
    /// At the end of the frame the jewels land in: the bank is emptied and both written down.
    void LateUpdate() override;
    void OnClickX();
    void OnClickPurchase();
    void OnClickInfo();
    bool isBuying() const { return _bBuying; }

private:
    static rt::Routine EmptyWhenLanded(rt::Handle<PopupPiggyBank> self);
    /// Counts the emptying and writes it with the landed jewels.
    static void EmptyBank();

    PiggyBankData* _piggyBankData = nullptr;
    bool _bBuying = false;
    bool _bEmptyAtFrameEnd = false;
};

class PopupPiggyBankInfo : public AbstractPopup {
public:
    rt::Handle<rt::Button> buttonX;
    void BrimAwake() override;
};

void RegisterPopupPiggyBankTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
