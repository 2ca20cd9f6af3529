/*
 * Offers the next episode's download once the player is past the middle of the current one.
 * CheckDownload shows or hides the button, a press starts the download and disables it, and the
 * finished download runs the same check again.
 */
#include "lobby/LobbyUIDownload.h"

#include "assets/AssetBundleManager.h"
#include "download/ResourceDownloadUi.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "tables/TableManager.h"
#include "tables/Table_episode_prop.h"
#include "userdata/GameConfig.h"
#include "userdata/TaskData.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyUIDownload::BrimAwake() {
    LobbyUIElementButton::BrimAwake();
    const rt::Handle<LobbyUIDownload> self(this);
    // A single shared hook through which the download interface can enable this button again;
    // OnDestroy empties it.
    ResourceDownloadUi::enableLobbyDownloadButton = [self] {
        if (self) self->SetButtonEnabled(true);
    };
    Hide();
}

void LobbyUIDownload::OnDestroy() { ResourceDownloadUi::enableLobbyDownloadButton = {}; }

void LobbyUIDownload::Show() {
    LobbyUIElementButton::Show();
    SetButtonEnabled(true);
}

void LobbyUIDownload::SetButtonEnabled(bool b) {
    if (button) button->SetInteractable(b);
}

bool LobbyUIDownload::IsNeedToCheckNextEpisode() {
    const int highest = UserData::Instance().commonData().highestEpisode;
    // Episodes 1 and 2 never offer a download, and the last stage has no next one. With a highest
    // episode of 5 and more stages to come, the bundle asked about is episode 6's.
    if (highest <= 2) return false;
    if (highest >= GameConfig::option.MAX_STAGE) return false;
    // Before the start-up made the resource loader nothing can fetch the episode.
    AssetBundleResourceAssets* bundles =
        AssetBundleManager::HasInstance() ? AssetBundleManager::Instance()->resourceAssets() : nullptr;
    return bundles && !bundles->IsDownloadedAssetBundle(AssetBundleManager::GetEpisodeToString(highest + 1));
}

void LobbyUIDownload::CheckDownload() {
    const int highest = UserData::Instance().commonData().highestEpisode;
    bool show = false;
    if (IsNeedToCheckNextEpisode()) {
        Table_episode_prop* props = TableManager::Instance()->Getepisode_prop();
        const std::size_t rows = props ? props->GetEpisodeRowList(highest).size() : 0;
        // The share must be above one half: 5 of 10 tasks gives 0.5 and keeps the button hidden, 6
        // of 10 shows it.
        const std::size_t done = UserData::Instance().taskData().GetDoneTaskDic(highest).size();
        // An episode without task rows has no share of done tasks.
        show = rows > 0 && static_cast<float>(done) / static_cast<float>(rows) > 0.5f;
    }
    if (show) Show();
    else Hide();
}

void LobbyUIDownload::OnClickButton() {
    LobbyUIElementButton::OnClickButton();
    // Asked again at the press, since the episode may have arrived after the button was shown.
    if (!IsNeedToCheckNextEpisode()) return;
    ReportLobbyButton("Download");
    // Disabled before the download starts, so a second tap cannot request the same episode again.
    SetButtonEnabled(false);
    const int highest = UserData::Instance().commonData().highestEpisode;
    const rt::Handle<LobbyUIDownload> self(this);
    AssetBundleManager::Instance()->DownloadEpisode(highest + 1, AssetBundleManager::E_Type::NEW_EPISODE_MANUALLY, "Lobby",
                                                    [self](bool) {
                                                        if (self) self->OnDownloadEpisode();
                                                    });
}

// Success or failure is not passed on: a bundle now present hides the button, while one still
// lacking lets Show enable it for another try.
void LobbyUIDownload::OnDownloadEpisode() { CheckDownload(); }

}  // namespace Brimlet
