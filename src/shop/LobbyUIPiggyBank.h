// The lobby's piggy-bank button: the pig's fill state and the jewels collected; it opens the
// piggy bank.
#pragma once

#include <vector>

#include "lobby/LobbyUI.h"
#include "runtime/Object.h"
#include "runtime/render/Sprite.h"

namespace rt {
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace Brimlet {

class LobbyUIPiggyBank : public LobbyUIElementButton {
public:
    rt::Handle<rt::Text> txtJewelCount;
    /// 0 empty, 1 partly filled, 2 full.
    std::vector<rt::Handle<rt::GameObject>> goPigState;
    rt::Handle<rt::Image> imgButton;
    rt::SpriteRef sprGreyButtonImage, sprFullButtonImage;

    /// Hidden below the bank's level or while its step is off; otherwise the pig and the count.
    void CheckValid();
    void UISetPigIcon(int currentJewel, int maxJewel);
    void OnClickButton() override;
};

}  // namespace Brimlet
