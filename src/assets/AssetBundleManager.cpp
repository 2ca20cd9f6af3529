/*
 * Starts the two bundle loaders one after the other and then runs episode downloads through the
 * resource loader. A request becomes a list of bundle names, CheckFileSize() asks for their
 * download size, and the popup fetches them if there is anything to fetch. Results reach the
 * caller through CompleteDownloadResource(). The callback, list, kind and category of a request
 * sit in single members, so a newer request overwrites the older one's. The resource loader is
 * first made when the text loader has finished, so the request methods allow for it being null.
 */
#include "assets/AssetBundleManager.h"

#include <cstdio>

#include "runtime/Engine.h"

namespace Brimlet {

namespace {
// Three digits is a minimum width: 7 gives "Episode007" and 1234 gives "Episode1234". The loader
// lower-cases the name before it looks for the file.
std::string ThreeDigits(const char* stem, int n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", n);
    return std::string(stem) + digits;
}
}  // namespace

std::string AssetBundleManager::GetEpisodeToString(int nEpisode) { return ThreeDigits("Episode", nEpisode); }
std::string AssetBundleManager::GetClothesToString(int nEpisode) { return ThreeDigits("Clothes", nEpisode); }

// Made on first use and shared by both loaders. Polling is attached once, at creation, and needs a
// current engine.
platform::HttpClient& AssetBundleManager::Http() {
    if (!_http) {
        _http = std::make_unique<platform::HttpClient>();
        _http->PollEachFrame(rt::Engine::Current().mainThread());
    }
    return *_http;
}

// Copies the settings into the loader, so a later change to the manager's address or timeout does
// not reach a loader already configured.
template <class Loader>
void AssetBundleManager::Configure(Loader& loader) {
    loader.http = &Http();
    loader.contentServerUrl = contentServerUrl;
    loader.requestTimeout = requestTimeout;
}

void AssetBundleManager::Initialize(std::function<void()> onComplete_) {
    // Must come before _textAssets is replaced: a check still running from an earlier call would
    // go on using the destroyed loader. Opens started by records stop as well, since this
    // component hosts them.
    StopAllRoutines();
    AssetBundleLoaderBase::routineHost = this;
    onComplete = std::move(onComplete_);
    _textAssets = std::make_unique<AssetBundleTextAssets>();
    Configure(*_textAssets);
    _textAssets->localPath = textFolder;
    _textAssets->packagePath = packageFolder;
    _textAssets->Initialize();
    const rt::Handle<AssetBundleManager> self(this);
    StartRoutine(_textAssets->SaveAndCheckAssetBundle([self] {
        if (self) self->OnCompleteTextAssets();
    }));
}

void AssetBundleManager::OnCompleteTextAssets() {
    _resourceAssets = std::make_unique<AssetBundleResourceAssets>();
    Configure(*_resourceAssets);
    _resourceAssets->localPath = resourceFolder;
    _resourceAssets->Initialize();
    StartRoutine(_resourceAssets->SaveAndCheckAssetBundle([this] {
        // Runs a copy, so the callback may call Initialize() again and replace onComplete while it
        // is still executing.
        if (auto run = onComplete) run();
    }));
}

// Collects bundles already on the device, to bring them up to date; missing ones are left to
// DownloadEpisode(). If the first episode has both files and the second only its clothes, three
// names are checked. An empty list ends at once with true.
void AssetBundleManager::Patch(int highestEpisode, DownloadComplete onComplete_) {
    onCompleteDownload = std::move(onComplete_);
    std::vector<std::string> list;
    for (int n = kFirstBundledEpisode; n <= highestEpisode && _resourceAssets; ++n) {
        if (_resourceAssets->IsDownloadedAssetBundle(GetEpisodeToString(n))) list.push_back(GetEpisodeToString(n));
        if (_resourceAssets->IsDownloadedAssetBundle(GetClothesToString(n))) list.push_back(GetClothesToString(n));
    }
    strCategoryForEvent.clear();
    CheckFileSize(std::move(list), E_Type::PATCH);
}

bool AssetBundleManager::IsNeedToDownload(int nEpisode) {
    if (nEpisode < kFirstBundledEpisode) return false;
    return !_resourceAssets || !_resourceAssets->IsDownloadedAssetBundle(GetEpisodeToString(nEpisode));
}

void AssetBundleManager::DownloadEpisode(int nEpisode, E_Type eType_, std::string strCategory, DownloadComplete onComplete_) {
    strCategoryForEvent = std::move(strCategory);
    onCompleteDownload = std::move(onComplete_);
    // The new callback and category are already stored at this point, so a result reported after
    // this goes to the newest caller. No second check is started; two of the request kinds only
    // bring the download back into view.
    if (_resourceAssets && _resourceAssets->isDownloading()) {
        if (!downloadUi) return;
        if (eType_ == E_Type::NEW_EPISODE_FORCE) downloadUi->ShowDownloading();
        if (eType_ == E_Type::NEW_EPISODE_MANUALLY) {
            downloadUi->ShowDownloadPopupAgain();
            downloadUi->EnableLobbyDownloadButton();
        }
        return;
    }
    std::vector<std::string> list;
    // Only the episode file is tested, and its clothes are listed along with it. The previous
    // episode's clothes are tested separately. Asking for 12 with Episode012 and Clothes011
    // missing lists Episode012, Clothes012 and Clothes011, provided 11 is not below
    // kFirstBundledEpisode.
    if (IsNeedToDownload(nEpisode)) {
        list.push_back(GetEpisodeToString(nEpisode));
        list.push_back(GetClothesToString(nEpisode));
    }
    const int previous = nEpisode - 1;
    if (previous >= kFirstBundledEpisode &&
        (!_resourceAssets || !_resourceAssets->IsDownloadedAssetBundle(GetClothesToString(previous))))
        list.push_back(GetClothesToString(previous));
    CheckFileSize(std::move(list), eType_);
}

void AssetBundleManager::CheckFileSize(std::vector<std::string> list, E_Type eType_) {
    _listResource = std::move(list);
    eType = eType_;
    // Tested before the loader, so a request that needs nothing succeeds even while the loader
    // does not exist yet.
    if (_listResource.empty()) {
        CompleteDownloadResource(true);
        return;
    }
    if (!_resourceAssets) {
        Debug::LogError("The resource bundles are asked for before the start-up made their loader");
        CompleteDownloadResource(false);
        return;
    }
    const rt::Handle<AssetBundleManager> self(this);
    _resourceAssets->CheckFileSize(
        _listResource, [self](std::uint64_t size) { if (self) self->OnCheckPatcedFileSize(size); },
        [self](AssetBundleResourceAssets::E_FailReason reason) { if (self) self->OnDownloadFailResource(reason); });
}

// A size of zero means the listed bundles need no download, which counts as success. With a popup
// the result comes later, through its callback.
void AssetBundleManager::OnCheckPatcedFileSize(std::uint64_t nDownloadSize) {
    if (nDownloadSize == 0) {
        CompleteDownloadResource(true);
    } else if (downloadUi) {
        const rt::Handle<AssetBundleManager> self(this);
        downloadUi->ShowDownloadPopup(nDownloadSize, eType, strCategoryForEvent, [self](bool bSuccess) {
            if (self) self->CompleteDownloadResource(bSuccess);
        });
    } else {
        // Nothing could fetch the bundles: the caller must not go on as if they were there.
        Debug::LogError("No download popup to fetch the episode bundles");
        CompleteDownloadResource(false);
    }
    if (downloadUi) downloadUi->EnableLobbyDownloadButton();
}

// With a UI the caller hears nothing until the player chooses: the first action ends the request
// with false, the second tries again.
void AssetBundleManager::OnDownloadFailResource(AssetBundleResourceAssets::E_FailReason eFailReason) {
    Debug::LogError("The resource bundle check failed (reason " + std::to_string(static_cast<int>(eFailReason)) + ")");
    if (!downloadUi) {
        CompleteDownloadResource(false);
        return;
    }
    const rt::Handle<AssetBundleManager> self(this);
    downloadUi->ShowCheckFailed([self] { if (self) self->CompleteDownloadResource(false); },
                                [self] { if (self) self->RetryDownload(); });
}

void AssetBundleManager::CompleteDownloadResource(bool bSuccess) {
    // The copy keeps the running callback alive if it starts another request, which assigns
    // onCompleteDownload.
    if (DownloadComplete run = onCompleteDownload) run(bSuccess);
}

// Either loader may still be null. The argument must be true, as false would close nothing; the
// loaders and their records stay.
void AssetBundleManager::UnloadAll() {
    if (_textAssets) _textAssets->UnloadAllAssetBundle(true);
    if (_resourceAssets) _resourceAssets->UnloadAllAssetBundle(true);
}

}  // namespace Brimlet
