// The device's own alert dialog with one or two buttons, through the platform's dialogs.
#pragma once

#include <functional>
#include <string>

#include "foundation/Singleton.h"

namespace platform {
class NativeDialogs;
}

namespace Brimlet {

class DialogManager : public Singleton<DialogManager> {
public:
    /// The device's alerts and toasts; without them an alert is logged and never answered.
    static inline platform::NativeDialogs* nativeDialogs = nullptr;

    /// One button labelled `strButton`; `del` (when set) runs when it is pressed.
    void ShowOneButton(const std::string& strMessage, std::function<void()> del, const std::string& strButton);
    void ShowOneButton(const std::string& strTitle, const std::string& strMessage, std::function<void()> del,
                       const std::string& strButton);
    /// `strLeftButton` is the positive button and answers del(false); `strRightButton` the
    /// negative one and answers del(true).
    void ShowTwoButton(const std::string& strMessage, std::function<void(bool)> del, const std::string& strLeftButton,
                       const std::string& strRightButton);
    void ShowTwoButton(const std::string& strTitle, const std::string& strMessage, std::function<void(bool)> del,
                       const std::string& strLeftButton, const std::string& strRightButton);
};

}  // namespace Brimlet
