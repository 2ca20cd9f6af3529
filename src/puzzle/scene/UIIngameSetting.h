// The interface's option panel behind the gear button: music and sound switches, stored in the
// player's "bgm" and "sfx", and the quit button. While it is open the board takes no touches.
#pragma once

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Event.h"
#include "runtime/tween/Tween.h"

namespace rt {
class Button;
class GameObject;
class Image;
}  // namespace rt

namespace Brimlet {

class UIIngameSetting : public rt::Component {
public:
    /// The blocker's alpha when open and its fade.
    static constexpr float kBlockerAlpha = 0.4f;
    static constexpr float kBlockerFadeSeconds = 0.6f;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void Clear();
    void SetEnable(bool enable);
    void SetEnableItemMode(bool enable);
    void SetCurrentData();
    void Open();
    void Close();

    void OnMainButton();
    void OnBlockerButton();
    void OnBGMButton();
    void OnSFXButton();
    void OnQuitButton();
    void OnHelpButton() { Close(); }

    bool isOpened() const { return _bOpened; }

    rt::Handle<rt::GameObject> mainPanel;
    rt::Handle<rt::Image> blocker;
    rt::Handle<rt::Button> btnBlocker, btnMain, btnBgm, btnSFX, btnQuit;
    rt::Handle<rt::GameObject> imageBGMOn, imageBGMOff, imageSFXOn, imageSFXOff;
    bool _bBGMEnalbed = true, _bSFXEnalbed = true;
    bool _bOpened = false;
    rt::TweenHandle _panelTweener, _blockerTweener;

private:
    void SetFadeInBlocker();
    void SetShowPanel();
    void ShowSwitches();
    void Unsubscribe();

    bool _bSubscribed = false;
    rt::EventToken _blocker, _main, _bgm, _sfx, _quit;
};

}  // namespace Brimlet
