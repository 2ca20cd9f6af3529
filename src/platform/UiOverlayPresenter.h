// The desktop's toasts, alerts and simulated ad screens, drawn on an interface canvas of their
// own above everything else and kept across scene loads. Alert buttons are named "AlertButton"
// (the positive one) and "AlertNegativeButton", so a test taps them as a player does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/NativeDialogs.h"
#include "runtime/Object.h"

namespace rt {
class Component;
class GameObject;
class Transform;
}  // namespace rt

namespace platform {

class UiOverlayPresenter : public OverlayPresenter {
public:
    /// Seconds a toast stays, as a short toast does on a phone.
    static constexpr float kToastSeconds = 2.0f;

    void ShowToast(const std::string& text) override;
    void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                   std::function<void()> onPressed) override;
    void ShowTwoButtonAlert(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, std::function<void(bool positive)> onAnswer) override;
    void ShowAdScreen(AdKind kind, double seconds) override;
    void HideAdScreen() override;

private:
    rt::Transform* Root();

    rt::Handle<rt::GameObject> canvas_;
    rt::Handle<rt::Component> host_;
    rt::Handle<rt::GameObject> toast_;
    rt::Handle<rt::GameObject> adScreen_;
};

}  // namespace platform
