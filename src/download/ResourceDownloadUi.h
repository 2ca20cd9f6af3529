// What the asset bundle manager shows for its downloads: the download popup, the message box
// while a download runs and the failed check's Cancel / OK question.
#pragma once

#include <functional>

#include "assets/AssetBundleManager.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class ResourceDownloadUi : public AssetBundleManager::DownloadUi {
public:
    void ShowDownloadPopup(std::uint64_t size, AssetBundleManager::E_Type eType, const std::string& strCategoryForEvent,
                           AssetBundleManager::DownloadComplete onComplete) override;
    void ShowDownloadPopupAgain() override;
    void ShowDownloading() override;
    void ShowCheckFailed(std::function<void()> onCancel, std::function<void()> onRetry) override;
    /// The lobby's download button, when the lobby's interface has one.
    void EnableLobbyDownloadButton() override {
        if (enableLobbyDownloadButton) enableLobbyDownloadButton();
    }
    /// Set by the lobby's download button while it exists; it guards itself.
    static inline std::function<void()> enableLobbyDownloadButton;

    /// Makes this the manager's interface for the whole run.
    static void Install();
};

/// The templates of the download interface.
void RegisterDownloadTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
