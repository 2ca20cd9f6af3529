/*
 * Hands alerts to the platform's dialogs. The overloads without a title pass an empty one to the
 * full overloads, which check nativeDialogs and wrap the caller's callback in a lambda. Nothing is
 * returned, so the callback is the one way an answer comes back.
 */
#include "foundation/DialogManager.h"

#include <utility>

#include "foundation/Debug.h"
#include "platform/NativeDialogs.h"

namespace Brimlet {

void DialogManager::ShowOneButton(const std::string& strMessage, std::function<void()> del, const std::string& strButton) {
    ShowOneButton("", strMessage, std::move(del), strButton);
}

void DialogManager::ShowOneButton(const std::string& strTitle, const std::string& strMessage, std::function<void()> del,
                                  const std::string& strButton) {
    if (!nativeDialogs) {
        Debug::LogWarning("No device alerts: " + strMessage);
        return;
    }
    // The lambda owns the callback, so it stays valid after this method returns. It is tested
    // before the call because invoking an empty std::function throws.
    nativeDialogs->ShowAlert(strTitle, strMessage, strButton, [del = std::move(del)] {
        if (del) del();
    });
}

void DialogManager::ShowTwoButton(const std::string& strMessage, std::function<void(bool)> del,
                                  const std::string& strLeftButton, const std::string& strRightButton) {
    ShowTwoButton("", strMessage, std::move(del), strLeftButton, strRightButton);
}

void DialogManager::ShowTwoButton(const std::string& strTitle, const std::string& strMessage, std::function<void(bool)> del,
                                  const std::string& strLeftButton, const std::string& strRightButton) {
    if (!nativeDialogs) {
        Debug::LogWarning("No device alerts: " + strMessage);
        // Returning here drops `del` without running it, so callers can't count on an answer.
        return;
    }
    // The positive (left) button answers false and the negative (right) one true.
    nativeDialogs->ShowTwoButtonAlert(strTitle, strMessage, strLeftButton, strRightButton, [del = std::move(del)](bool positive) {
        if (del) del(!positive);
    });
}

}  // namespace Brimlet
