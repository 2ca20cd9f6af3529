// Toasts and native alert dialogs. On the desktop both are drawn by the runtime as an overlay,
// through the presenter it installs; the simulated ad's timed screen goes the same way.
#pragma once

#include <functional>
#include <string>

#include "platform/AdNetwork.h"
#include "runtime/MainThreadQueue.h"

namespace platform {

class NativeDialogs {
public:
    virtual ~NativeDialogs() = default;
    virtual void ShowToast(std::string text) = 0;
    /// A one-button alert; `onPressed` runs once, on the main thread, when the button is pressed.
    virtual void ShowAlert(std::string title, std::string message, std::string button, std::function<void()> onPressed) = 0;
    /// A two-button alert; `onAnswer` runs once, on the main thread, with true for the positive
    /// button and false for the negative one. Where the device has none, nothing is shown and
    /// nothing is answered.
    virtual void ShowTwoButtonAlert(std::string title, std::string message, std::string positive, std::string negative,
                                    std::function<void(bool positive)> onAnswer);
};

/// What the runtime draws for the desktop services.
class OverlayPresenter {
public:
    virtual ~OverlayPresenter() = default;
    virtual void ShowToast(const std::string& text) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                           std::function<void()> onPressed) = 0;
    virtual void ShowTwoButtonAlert(const std::string& title, const std::string& message, const std::string& positive,
                                    const std::string& negative, std::function<void(bool positive)> onAnswer) = 0;
    virtual void ShowAdScreen(AdKind kind, double seconds) = 0;
    virtual void HideAdScreen() = 0;
};

/// Hands toasts and alerts to the presenter. Without one (headless), a toast is logged, and an
/// alert is logged and its button pressed on the next frame, so a flow waiting on it goes on; a
/// two-button alert is only logged, since no answer can be chosen for the player.
class DesktopDialogs : public NativeDialogs {
public:
    explicit DesktopDialogs(rt::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    void SetPresenter(OverlayPresenter* presenter) { presenter_ = presenter; }

    void ShowToast(std::string text) override;
    void ShowAlert(std::string title, std::string message, std::string button, std::function<void()> onPressed) override;
    void ShowTwoButtonAlert(std::string title, std::string message, std::string positive, std::string negative,
                            std::function<void(bool positive)> onAnswer) override;

private:
    rt::MainThreadQueue& mainThread_;
    OverlayPresenter* presenter_ = nullptr;
};

}  // namespace platform
