// The lobby's button that offers the next episode's bundles ahead of time: shown once more than
// half of the tasks of the player's highest episode are done and the next episode is not on the
// device yet. Its download may be closed and left running.
#pragma once

#include "lobby/LobbyUI.h"

namespace Brimlet {

class LobbyUIDownload : public LobbyUIElementButton {
public:
    /// The base set-up; the button starts hidden.
    void BrimAwake() override;
    /// The manager no longer reaches this button.
    void OnDestroy() override;
    /// Shown, and enabled.
    void Show() override;
    void SetButtonEnabled(bool b);
    /// The highest episode is past the shipped ones, below MAX_STAGE, and the next one's house
    /// bundle is not stored.
    bool IsNeedToCheckNextEpisode();
    /// Shows the button when the next episode is wanted and more than half of the highest
    /// episode's tasks are done; else hides it. The episode structure calls it when its first
    /// tasks are shown and after each completed task.
    void CheckDownload();
    void OnClickButton() override;
    void OnDownloadEpisode();
};

}  // namespace Brimlet
