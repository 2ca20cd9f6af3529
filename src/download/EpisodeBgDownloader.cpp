/*
 * Answers requests for episode pictures from memory first, then from the device, and last from the
 * content server. Check prepares the version's folder, and callers then poll TryGetTexture until
 * it answers true. A finished download is written to the device and decoded from there, so both
 * ways into memory pass through LoadImage. The map holds the textures to release at the end, and
 * the set holds the requests still running.
 */
#include "download/EpisodeBgDownloader.h"

#include <system_error>

#include "assets/AssetBundleManager.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "platform/FileIo.h"
#include "platform/HttpClient.h"
#include "runtime/Application.h"
#include "runtime/Engine.h"
#include "runtime/render/Graphics.h"
#include "foundation/BrimSDK.h"
#include "userdata/GameConfig.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

namespace fs = std::filesystem;

// The texture store is kept by reference, so the engine has to outlive this object.
EpisodeBgDownloader::EpisodeBgDownloader()
    : _textures(rt::Engine::Current().graphics().textures()), _http(std::make_unique<platform::HttpClient>()) {
    _http->PollEachFrame(rt::Engine::Current().mainThread());
}

EpisodeBgDownloader::~EpisodeBgDownloader() {
    // The placeholder belongs to the store and may stand under several episodes, so it is not
    // released here.
    for (const auto& [index, texture] : _dicTexture)
        if (texture != _textures.Placeholder()) _textures.Release(texture);
}

std::string EpisodeBgDownloader::GetFileName(int nIndex) { return Format("UI_ep_{0:D3}_cont.png", nIndex); }

fs::path EpisodeBgDownloader::GetLocalPath(int nVersion) {
    return rt::Application::persistentDataPath() / kFolder / std::to_string(nVersion);
}

fs::path EpisodeBgDownloader::GetFileFullPath(int nVersion, int nIndex) { return GetLocalPath(nVersion) / GetFileName(nIndex); }

std::string EpisodeBgDownloader::GetServerUrl(int nVersion, int nIndex) {
    return Format("{0}AssetBundles/EpisodeMoveBg/{1}/{2}", AssetBundleManager::contentServerUrl, nVersion, GetFileName(nIndex));
}

void EpisodeBgDownloader::Check() {
    const int version = GameConfig::option.DOWNLOAD_VER;
    // With 3 stored and 4 current, 4 is saved and the folder "EpisodeMoveBg/3" deleted. On a first
    // run the stored value is 0, and normally no such folder exists.
    const int stored = PlayerPrefsManager::GetInt(PlayerPrefsManager::DOWNLOAD_EPISODE_VERSION, 0);
    std::error_code ec;
    if (stored != version) {
        PlayerPrefsManager::SetInt(PlayerPrefsManager::DOWNLOAD_EPISODE_VERSION, version);
        const fs::path old = GetLocalPath(stored);
        if (fs::exists(old, ec)) fs::remove_all(old, ec);
        if (ec) Debug::LogWarning(Format("The old episode pictures could not be deleted: {0}", ec.message()));
    }
    ec.clear();
    // Runs even when the version is unchanged, so a folder that has gone missing is made again;
    // one that exists is no error.
    fs::create_directories(GetLocalPath(version), ec);
    if (ec) Debug::LogWarning(Format("The episode pictures' folder could not be made: {0}", ec.message()));
}

bool EpisodeBgDownloader::TryGetTexture(int nIndex, rt::TextureId& texture) {
    texture = {};
    if (const auto it = _dicTexture.find(nIndex); it != _dicTexture.end()) {
        texture = it->second;
        return true;
    }
    const fs::path path = GetFileFullPath(GameConfig::option.DOWNLOAD_VER, nIndex);
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // The check for a running request is made here only; DownloadScreenShot itself starts a
        // new one at each call.
        if (!IsDownloading(nIndex)) DownloadScreenShot(nIndex);
        return false;
    }
    LoadImage(path, nIndex);
    // LoadImage leaves an entry in every case, a picture or the placeholder, so this finds one.
    texture = _dicTexture[nIndex];
    return true;
}

void EpisodeBgDownloader::LoadImage(const fs::path& strFilePath, int nIndex) {
    rt::TextureId texture = _textures.Load(strFilePath);
    // A picture that does not decode is shown as the placeholder until the version changes.
    if (!texture) texture = _textures.Placeholder();
    // The first texture of an episode stays, since callers may already hold its id; a second one
    // decoded for the same episode is surplus and released.
    if (!_dicTexture.emplace(nIndex, texture).second && texture != _textures.Placeholder()) _textures.Release(texture);
}

void EpisodeBgDownloader::DownloadScreenShot(int nIndex) {
    // Captured for the completion, so the picture goes into the folder of the version it was
    // requested for, even if the option changes meanwhile.
    const int version = GameConfig::option.DOWNLOAD_VER;
    _downloading.insert(nIndex);
    // The client is ours: once this downloader is gone its completions never run.
    _http->Get(GetServerUrl(version, nIndex), [this, nIndex, version](const platform::HttpResponse& response) {
        // Comes before the early returns: a failed request left in the set would block every later
        // poll from trying again.
        _downloading.erase(nIndex);
        if (!response.ok()) return;
        const fs::path path = GetFileFullPath(version, nIndex);
        const platform::WriteResult written = platform::WriteFileAtomic(path, platform::AsBytes(response.body));
        if (written == platform::WriteResult::DiskFull) {
            // The one failure the player is told about; closing over it, the popup's callback
            // quits the application.
            BrimSDK::Instance()->ShowLocalSpaceLackPopup([] { rt::Application::Quit(); });
            return;
        }
        if (written != platform::WriteResult::Ok) return;
        LoadImage(path, nIndex);
    });
}

}  // namespace Brimlet
