// The rate-us question. For now a popup that shows and closes, offered once for the player's
// record; the conditions of each kind of check and the store page come with the question itself.
#pragma once

#include <functional>
#include <utility>

#include "ui/AbstractPopup.h"
#include "ui/PopupManager.h"

namespace Brimlet {

class PopupRateUs : public AbstractPopup {
public:
    enum class E_CheckType { COMPLETE_EPISODE = 0, COMPLETE_GROUP = 1, PLAY_LEVEL = 2 };

    /// The question has been asked.
    static inline bool isShowRatePopup = false;

    /// May the question be asked now.
    static bool IsValidCondition(E_CheckType) { return !isShowRatePopup; }
    /// Marks the question asked and opens it; `onHideComplete` (may be empty) runs when it hides,
    /// or at once when it cannot be opened, so whoever waits for it goes on.
    static void ShowPopup(std::function<void()> onHideComplete = nullptr) {
        isShowRatePopup = true;
        PopupManager::Instance()->Show<PopupRateUs>().Then([onHideComplete = std::move(onHideComplete)](rt::Handle<PopupRateUs> popup) {
            if (popup) popup->delegateOnHide = onHideComplete;
            else if (onHideComplete) onHideComplete();
        });
    }
};

}  // namespace Brimlet
