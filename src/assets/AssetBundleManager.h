// The scene-wide way to the asset bundles: the text loader (data tables) and the resource loader
// (episode houses and clothes), and the flows that change what is on the device: start-up,
// patch and episode downloads. The popups these flows show belong to the interface above this
// library and reach it through DownloadUi. Until the start-up has run, the text loader answers
// from the tables' plain folder.
//
// A request's completion is told whether its bundles are there: a check whose failure message
// is cancelled ends with false, so a caller never goes on as if the bundles had arrived.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleResourceAssets.h"
#include "assets/AssetBundleTextAssets.h"
#include "foundation/SingletonForGameObject.h"
#include "platform/HttpClient.h"

namespace Brimlet {

class AssetBundleManager : public SingletonForGameObject<AssetBundleManager> {
public:
    /// The kind of a download request (the download popup's type).
    enum class E_Type { PATCH = 0, NEW_EPISODE_FORCE = 1, NEW_EPISODE_MANUALLY = 2 };
    using DownloadComplete = std::function<void(bool bSuccess)>;
    static constexpr const char* kDownloadingText = "현재 다운로드 중입니다";
    /// Episodes below this ship with the app and have no bundles.
    static constexpr int kFirstBundledEpisode = 4;

    /// What the flows show; the download popup and the message box implement it.
    class DownloadUi {
    public:
        virtual ~DownloadUi() = default;
        /// The download popup for `size` bytes; it starts the download and ends with `onComplete`.
        virtual void ShowDownloadPopup(std::uint64_t size, E_Type eType, const std::string& strCategoryForEvent,
                                       DownloadComplete onComplete) = 0;
        /// The running manual download's popup again, with its progress.
        virtual void ShowDownloadPopupAgain() = 0;
        /// The message box with kDownloadingText.
        virtual void ShowDownloading() = 0;
        /// The message box with string "15", Cancel and OK; the back key acts as Cancel.
        virtual void ShowCheckFailed(std::function<void()> onCancel, std::function<void()> onRetry) = 0;
        virtual void EnableLobbyDownloadButton() = 0;
    };
    static inline DownloadUi* downloadUi = nullptr;

    AssetBundleTextAssets* textAssets() { return _textAssets.get(); }
    AssetBundleResourceAssets* resourceAssets() { return _resourceAssets.get(); }

    /// New loaders: the text family is checked, then the resource family; then `onComplete`.
    void Initialize(std::function<void()> onComplete);
    /// Re-checks the stored episode bundles from episode 4 up to `highestEpisode`.
    void Patch(int highestEpisode, DownloadComplete onComplete);
    bool IsNeedToDownload(int nEpisode);
    /// The house and clothes bundles of the episode (and the previous episode's clothes when
    /// missing). A new request replaces the completion of a running one.
    void DownloadEpisode(int nEpisode, E_Type eType, std::string strCategoryForEvent, DownloadComplete onComplete);
    void CheckFileSize(std::vector<std::string> list, E_Type eType);
    void RetryDownload() { CheckFileSize(_listResource, eType); }
    void CompleteDownloadResource(bool bSuccess = true);
    void UnloadAll();

    static std::string GetEpisodeToString(int nEpisode);
    static std::string GetClothesToString(int nEpisode);

    /// The content server's base address (ending in "/"), from the settings.
    static inline std::string contentServerUrl;
    /// Our limit on each bundle request.
    static inline std::chrono::milliseconds requestTimeout{30'000};
    /// The device folders; empty: the data folder's family folders.
    static inline std::filesystem::path textFolder, resourceFolder, packageFolder;

private:
    void OnCompleteTextAssets();
    void OnCheckPatcedFileSize(std::uint64_t nDownloadSize);
    void OnDownloadFailResource(AssetBundleResourceAssets::E_FailReason eFailReason);
    template <class Loader>
    void Configure(Loader& loader);
    platform::HttpClient& Http();

    std::function<void()> onComplete;
    std::unique_ptr<platform::HttpClient> _http;
    std::unique_ptr<AssetBundleTextAssets> _textAssets = std::make_unique<AssetBundleTextAssets>();
    std::unique_ptr<AssetBundleResourceAssets> _resourceAssets;
    E_Type eType = E_Type::PATCH;
    DownloadComplete onCompleteDownload;
    std::vector<std::string> _listResource;
    std::string strCategoryForEvent;
};

}  // namespace Brimlet
