// The counters of the goods bar: lives with their refill time, coins, jewels and cash.
#pragma once

#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIGoodsElement.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Brimlet {

class LobbyUIHeart : public LobbyUIGoodsElement {
public:
    static constexpr float kRefreshSeconds = 0.5f;
    /// "Full" under the heart when no life is missing.
    static constexpr const char* kFullTextId = "190003";

    rt::Handle<rt::Text> textTime;
    rt::Handle<rt::GameObject> unlimitedIcon;
    rt::Handle<rt::Button> buttonHeartPlus;
    rt::Handle<rt::GameObject> goPlus;

    void BrimAwake() override;
    /// The display runs while the counter is shown, wherever it is shown from, and stops with it.
    void OnEnable() override;
    void OnClickHeartPlus();
    /// One pass of the display: what the counter shows now.
    void Refresh();

private:
    rt::Routine Display();
    void SetHeartIcon(bool bOn);
};

class LobbyUICoin : public LobbyUIGoodsElement {
public:
    void Show() override;
};

class LobbyUIJewel : public LobbyUIGoodsElement {
public:
    rt::Handle<rt::Button> buttonPlus;

    void BrimAwake() override;
    void Show() override;
    void SetInteractable(bool b);
    void OnClickPlus();
};

class LobbyUICash : public LobbyUIGoodsElement {
public:
    void Show() override;
};

}  // namespace Brimlet
