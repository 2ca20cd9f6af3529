// Base of every popup: showing and hiding with their sounds and one-shot completions, the back
// key, and the registry entry it leaves when it is used once.
#pragma once

#include <functional>
#include <string>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "runtime/Object.h"

namespace rt {
class Transform;
}

namespace Brimlet {

class AbstractPopup : public rt::Component {
public:
    using DelegateOnShowComplete = std::function<void()>;
    using DelegateOnHideComplete = std::function<void()>;

    AbstractPopup() = default;

    // Called in this order, on the main thread.
    /// Creation step: the defaults below (over whatever the template held), then BrimAwake.
    void Awake() final;
    void OnDisable() final { BrimOnDisable(); }
    void OnDestroy() final { BrimOnDestroy(); }

    /// The set-up hook of every popup; subclasses set their own flags here.
    virtual void BrimAwake() {}
    /// With `destroyAfterUse`: leaves the registry and is released.
    virtual void BrimOnDisable();
    /// Drops the next popup and both completions.
    virtual void BrimOnDestroy();

    /// Shows the popup: flag, activation, pop-in sound, then OnShow.
    virtual void Show();
    /// Hides the popup; here at once.
    virtual void Hide() { HideImmediately(); }
    /// Hides at once, without animation; nothing when already hidden.
    virtual void HideImmediately();
    /// The first step of hiding: the flag and the pop-out sound.
    virtual void HideState();
    /// The end of showing: runs and clears `delegateOnShow`.
    virtual void OnShow();
    /// The end of hiding: runs and clears `delegateOnHide`, shows `nextPopup`, deactivates.
    virtual void OnHide();
    /// The back key, when `isApplyAndroidBackButton`.
    virtual void AndroidBackButton() { Hide(); }

    /// The first step of showing: the flag, activation and the pop-in sound.
    void ShowState();
    /// Not showing, or not active in the hierarchy (a popup loaded but never shown is hidden).
    bool IsHide() const;
    bool isShow() const { return bNowShow; }
    bool isApplyAndroidBackButton() const { return _bApplyAndroidBackButton; }
    /// Behind or in front of the other popups.
    void SetAsFirstSibling();
    void SetAsLastSibling();

    DelegateOnShowComplete delegateOnShow;
    DelegateOnHideComplete delegateOnHide;
    bool destroyAfterUse = false;
    rt::Handle<AbstractPopup> nextPopup;
    /// The registry key: the class name the popup was loaded under.
    std::string gameObjectName;

protected:
    bool bNowShow = false;
    rt::Transform* trans = nullptr;
    bool _bApplyAndroidBackButton = true;
    bool _bSilent = false;
    rt::Vec3 _vecPosition{};
};

}  // namespace Brimlet
