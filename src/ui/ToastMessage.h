// A short toast through the device's dialogs.
#pragma once

#include <string>

#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

class ToastMessage : public SingletonForGameObject<ToastMessage> {
public:
    /// Posts a short toast with the text; without device dialogs it is only logged.
    void ShowToast(std::string _strToast);

private:
    std::string _strToast;
};

}  // namespace Brimlet
