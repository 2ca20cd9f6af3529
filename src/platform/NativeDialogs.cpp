/*
 * Routes toasts and alerts to the installed presenter, or to the log when there is none. The
 * presenter is a plain pointer that is not owned, so it must stay alive while it is set.
 */
#include "platform/NativeDialogs.h"

#include "runtime/Log.h"

namespace platform {

void DesktopDialogs::ShowToast(std::string text) {
    if (presenter_) {
        presenter_->ShowToast(text);
    } else {
        rt::LogInfo("Toast: " + text);
    }
}

void DesktopDialogs::ShowAlert(std::string title, std::string message, std::string button, std::function<void()> onPressed) {
    if (presenter_) {
        presenter_->ShowAlert(title, message, button, std::move(onPressed));
        return;
    }
    rt::LogInfo("Alert: " + title + " / " + message + " [" + button + "]");
    // Posting instead of calling keeps the callback from running inside ShowAlert(), before the
    // caller has finished its own step.
    if (onPressed) mainThread_.Post(std::move(onPressed));
}

// The default for devices that do not override it; the callback is dropped, so callers must not
// depend on an answer.
void NativeDialogs::ShowTwoButtonAlert(std::string title, std::string message, std::string, std::string,
                                       std::function<void(bool)>) {
    rt::LogWarning("No two-button alert on this device: " + title + " / " + message);
}

void DesktopDialogs::ShowTwoButtonAlert(std::string title, std::string message, std::string positive,
                                        std::string negative, std::function<void(bool)> onAnswer) {
    if (presenter_) {
        presenter_->ShowTwoButtonAlert(title, message, positive, negative, std::move(onAnswer));
        return;
    }
    rt::LogInfo("Alert: " + title + " / " + message + " [" + positive + "] [" + negative + "]");
}

}  // namespace platform
