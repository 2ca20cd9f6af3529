/*
 * Keeps the text in the object, then hands it to the native dialogs if set, or else logs it.
 */
#include "ui/ToastMessage.h"

#include <utility>

#include "foundation/Debug.h"
#include "platform/NativeDialogs.h"
#include "foundation/DialogManager.h"

namespace Brimlet {

void ToastMessage::ShowToast(std::string strToast) {
    _strToast = std::move(strToast);
    if (DialogManager::nativeDialogs) DialogManager::nativeDialogs->ShowToast(_strToast);
    else Debug::Log("Toast: " + _strToast);
}

}  // namespace Brimlet
