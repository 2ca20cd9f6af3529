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
};

/// What the runtime draws for the desktop services.
class OverlayPresenter {
public:
    virtual ~OverlayPresenter() = default;
    virtual void ShowToast(const std::string& text) = 0;
    virtual void ShowAlert(const std::string& title, const std::string& message, const std::string& button,
                           std::function<void()> onPressed) = 0;
    virtual void ShowAdScreen(AdKind kind, double seconds) = 0;
    virtual void HideAdScreen() = 0;
};

/// Hands toasts and alerts to the presenter. Without one (headless), a toast is logged, and an
/// alert is logged and its button pressed on the next frame, so a flow waiting on it goes on.
class DesktopDialogs : public NativeDialogs {
public:
    explicit DesktopDialogs(rt::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    void SetPresenter(OverlayPresenter* presenter) { presenter_ = presenter; }

    void ShowToast(std::string text) override;
    void ShowAlert(std::string title, std::string message, std::string button, std::function<void()> onPressed) override;

private:
    rt::MainThreadQueue& mainThread_;
    OverlayPresenter* presenter_ = nullptr;
};

}  // namespace platform
