/*
 * Keeps the on-demand bundles on the device in step with the content server, in two phases that
 * report through callbacks. A check reads the manifest, makes a record for each bundle in it,
 * lists what to fetch and adds up the sizes. A download then works through that same list, so it
 * has to follow a check. Both phases share the list, the manifest hashes and one set of delegates,
 * so a new request takes over the callbacks of a running one. Failures end in one handler, except
 * a full disk for which a retry was offered.
 */
#include "assets/AssetBundleResourceAssets.h"

#include <system_error>

#include "platform/FileIo.h"

namespace Brimlet {

namespace fs = std::filesystem;

void AssetBundleResourceAssets::Initialize() {
    // Several methods call this first. Once _bInit is set the address and the folder stay as they
    // are, so localPath and contentServerUrl have to be set before the first call.
    if (_bInit) return;
    _eAssetBundleType = E_AssetBundleType::RESOURCE_ASSETS;
    AssetBundleLoaderBase::Initialize();
    _strBundleURL = AssetBundleUtility::GetURL(contentServerUrl, AssetBundleUtility::kContentVersion, _eAssetBundleType, _strPlatform);
    _strLocalPath = localPath.empty() ? AssetBundleUtility::BUNDLE_DOWNLOAD_RESOURCE_REAL_PATH() : localPath;
    _strEditorLocalPath = "BrimProject/WorkAssets/ResourceAssets/";
    _listDownload.clear();
    // The error code form does not throw; a folder that could not be made shows up later, when
    // writing a bundle fails.
    std::error_code ec;
    fs::create_directories(_strLocalPath, ec);
    _bDownloading = false;
}

// The start-up path: it refreshes the records and registers the asset names of stored bundles, but
// downloads no episode bundle; changed ones are merely listed. onComplete runs even when the check
// failed, so start-up goes on without a server.
rt::Routine AssetBundleResourceAssets::SaveAndCheckAssetBundle(std::function<void()> onComplete) {
    Initialize();
    co_await CheckVersionAssetBundle();
    SetAssetBundleNameDictionary();
    if (onComplete) onComplete();
}

void AssetBundleResourceAssets::CheckFileSize(const std::vector<std::string>& listAssetBundleName, DelegateCheckComplete complete,
                                              DelegateDownloadFail fail) {
    Initialize();
    _listDownload.clear();
    for (const std::string& name : listAssetBundleName) {
        // The manifest's names are compared with this list as they stand, so a request for "ABC"
        // is looked up as "abc". A refused name is dropped and the rest of the request goes on.
        const std::string lower = platform::ToLower(name);
        if (AssetBundleUtility::IsSafeBundleName(lower)) _listDownload.push_back(lower);
        else Debug::LogError("The bundle name " + name + " cannot be a file name; it is refused");
    }
    CheckPatch(std::move(complete), std::move(fail));
}

// Called by itself, with _listDownload empty as a finished check leaves it, this lists changed
// stored bundles and no missing ones. The delegates are set before the routine starts, so it finds
// them from its first step.
void AssetBundleResourceAssets::CheckPatch(DelegateCheckComplete complete, DelegateDownloadFail fail) {
    delegateCheckComplete = std::move(complete);
    delegateDownloadFail = std::move(fail);
    StartRoutine(CheckRoutine());
}

// Needs the list and the sizes of an earlier check. The flag stays set while a disk-full retry is
// on offer, because neither end handler has run then.
void AssetBundleResourceAssets::Download(DelegateDownloadProgress progress, DelegateDownloadComplete complete,
                                         DelegateDownloadFail fail) {
    _bDownloading = true;
    delegateDownloadProgress = std::move(progress);
    delegateDownloadComplete = std::move(complete);
    delegateDownloadFail = std::move(fail);
    StartRoutine(PatchRoutine());
}

// Ends the request: the other delegates are dropped first, so the failed request cannot report
// success afterwards. The fail delegate is moved out before it is called, which lets it start a
// new request whose own delegates are not wiped when it returns.
void AssetBundleResourceAssets::OnDownloadFail(E_FailReason eFailReason) {
    delegateCheckComplete = nullptr;
    delegateDownloadComplete = nullptr;
    delegateDownloadProgress = nullptr;
    _bDownloading = false;
    if (DelegateDownloadFail fail = std::exchange(delegateDownloadFail, nullptr)) fail(eFailReason);
}

void AssetBundleResourceAssets::OnDownloadComplete() {
    // Cleared before the call, so a handler that asks isDownloading() or starts the next download
    // meets the finished state.
    _bDownloading = false;
    if (delegateDownloadComplete) delegateDownloadComplete();
}

void AssetBundleResourceAssets::DeleteAssetFiles(const std::string& name) {
    // The name becomes part of a path that is deleted. An empty one would give the device folder
    // itself.
    if (name.empty() || !AssetBundleUtility::IsSafeBundleName(name)) return;
    std::error_code ec;
    fs::remove(_strLocalPath / Companion(name), ec);
    fs::remove(_strLocalPath / name, ec);
    // Its files are gone, so the record no longer counts as stored (a later check may fetch it).
    if (AssetBundleData* record = GetAssetBundleData(name)) record->isDownloaded = false;
    for (auto it = _dicAssetBundleName.begin(); it != _dicAssetBundleName.end(); ++it)
        if (it->second == name) {
            _dicAssetBundleName.erase(it);
            break;
        }
}

// A companion that cannot be read makes the pair useless, since the stored hash and the asset
// names both come from it. With the files gone, a later check sees the bundle as missing and a
// request can fetch it anew.
std::optional<std::string> AssetBundleResourceAssets::GetManifestStream(const std::string& name) {
    std::optional<platform::Bytes> bytes = DecryptFile(_strLocalPath / Companion(name));
    if (!bytes) {
        DeleteAssetFiles(name);
        return std::nullopt;
    }
    return platform::ToString(*bytes);
}

// Reads the companion texts of stored bundles that are not registered yet. It stops with false at
// the first unreadable one, and the records behind it wait for a later call.
bool AssetBundleResourceAssets::SetAssetBundleNameDictionary() {
    for (const auto& record : _records) {
        if (!record->isDownloaded) continue;
        bool registered = false;
        // The dictionary maps asset to bundle, so its values are scanned; one asset pointing to
        // the bundle is enough to count it as registered.
        for (const auto& [asset, bundle] : _dicAssetBundleName) registered |= bundle == record->assetBundleName;
        if (registered) continue;
        std::optional<std::string> text = GetManifestStream(record->assetBundleName);
        if (!text) return false;
        AddAssetBundleDictionary(*text, record->assetBundleName);
    }
    return true;
}

// Rebuilds the fetch list from the manifest. Say A is stored with an old hash, B is missing and
// requested, and C is missing and not requested: A and B are listed, C just gets its record. The
// outcome goes to _checkFailure because a routine returns no value to CheckRoutine.
rt::Routine AssetBundleResourceAssets::CheckVersionAssetBundle() {
    Initialize();
    co_await AssetBundleLoaderBase::CheckVersionAssetBundle();
    _listAssetBundleDatForDownload.clear();
    _checkFailure = E_FailReason::NONE;
    const std::string manifestUrl = _strBundleURL + _strPlatform;
    const std::optional<platform::HttpResponse> response = co_await Fetch(manifestUrl);
    std::unique_ptr<platform::Bundle> manifestBundle;
    // The reason follows the source of the manifest: no answer and no usable device copy gives
    // MANAGE_NOT_EXIST, an answer that cannot be read gives MANAGE_INVALID.
    E_FailReason reason;
    if (Failed(response)) {
        manifestBundle = GetAssetBundle();
        reason = E_FailReason::MANAGE_NOT_EXIST;
    } else {
        manifestBundle = CreateManageFile(response->body);
        reason = E_FailReason::MANAGE_INVALID;
    }
    std::optional<platform::BundleManifest> manifest = manifestBundle ? ReadManifest(*manifestBundle) : std::nullopt;
    if (!manifest) {
        _listAssetBundleDatForDownload.clear();
        _listDownload.clear();
        _checkFailure = reason;
        OnDownloadFail(reason);
        co_return;
    }
    std::error_code ec;
    for (const platform::BundleInfo& info : manifest->bundles()) {
        bool stored = false, fetch = false;
        const fs::path bundle = _strLocalPath / info.name, companion = _strLocalPath / Companion(info.name);
        if (fs::exists(companion, ec) && fs::exists(bundle, ec)) {
            if (std::optional<platform::Bytes> text = DecryptFile(companion)) {
                stored = true;
                fetch = !(AssetBundleUtility::GetAssetBundleHash(platform::ToString(*text)) == info.hash);
            } else {
                DeleteAssetFiles(info.name);
            }
        } else {
            fetch = std::find(_listDownload.begin(), _listDownload.end(), info.name) != _listDownload.end();
        }
        // Refreshed for known records too, because DownloadAssetBundle compares the fetched bytes
        // with this value.
        _manifestHashes[info.name] = info.hash;
        if (AssetBundleData* record = GetAssetBundleData(info.name)) {
            // A known record is reused, not added twice. While its bundle is open it is left off
            // the list, so the file in use is not replaced.
            if (fetch && !record->isLoaded()) _listAssetBundleDatForDownload.push_back(record);
            continue;
        }
        AssetBundleData& record = AddRecord(std::make_unique<AssetBundleData>(_eAssetBundleType, info.name, stored, this));
        record.dependencyNames = info.dependencies;
        if (fetch) _listAssetBundleDatForDownload.push_back(&record);
    }
    for (const std::string& name : _listDownload)
        if (!manifest->Find(name)) Debug::LogError("The bundle " + name + " is not in the resource manifest");
    // Used up by this check, so an old request does not make a later CheckPatch fetch missing
    // bundles.
    _listDownload.clear();
}

// Adds up the fetch list by one HEAD request per bundle, one after another. The total covers the
// bundles alone, not their companion texts; an empty list reports 0.
rt::Routine AssetBundleResourceAssets::CheckRoutine() {
    co_await CheckVersionAssetBundle();
    if (_checkFailure != E_FailReason::NONE) co_return;  // reported already
    if (!SetAssetBundleNameDictionary()) {
        OnDownloadFail(E_FailReason::RESOURCE_MANIFEST_DECRYPT);
        co_return;
    }
    if (!delegateCheckComplete) co_return;
    std::uint64_t total = 0;
    for (AssetBundleData* record : _listAssetBundleDatForDownload) {
        platform::HttpRequest request;
        request.method = platform::HttpMethod::Head;
        request.url = _strBundleURL + record->assetBundleName;
        request.timeout = requestTimeout;
        // Turns the client's callback into something to wait for. Without a client an empty result
        // is set at once and counts as a failure below.
        rt::TaskSource<std::optional<platform::HttpResponse>> source;
        if (http) {
            http->Send(std::move(request), [source](const platform::HttpResponse& r) mutable {
                source.SetResult(std::optional<platform::HttpResponse>(r));
            });
        } else {
            source.SetResult(std::optional<platform::HttpResponse>());
        }
        rt::Task<std::optional<platform::HttpResponse>> task = source.GetTask();
        const std::optional<platform::HttpResponse> response = co_await task;
        if (Failed(response)) {
            // A size that could not be asked for is a failure, not "nothing to fetch".
            Debug::LogError("The size of the bundle " + record->assetBundleName + " cannot be asked for");
            OnDownloadFail(E_FailReason::RESOURCE_NETWORK);
            co_return;
        }
        // A length that is not positive counts as 0, since casting -1 would give a huge unsigned
        // size. Lengths of 1000, -1 and 500 add up to 1500.
        record->downloadBytes = response->contentLength > 0 ? static_cast<std::uint64_t>(response->contentLength) : 0;
        total += record->downloadBytes;
    }
    // Called through a copy, so the handler may start another check, which replaces the member
    // while this call is still running.
    if (DelegateCheckComplete complete = delegateCheckComplete) complete(total);
}

rt::Routine AssetBundleResourceAssets::PatchRoutine() {
    if (!_listAssetBundleDatForDownload.empty()) co_await DownloadAssetBundle();
}

// Works through the list one bundle at a time and stops at the first failure; those finished
// before it stay stored and open. The list is cleared here on success alone, so a retry after a
// full disk starts again from its first bundle.
rt::Routine AssetBundleResourceAssets::DownloadAssetBundle() {
    co_await AssetBundleLoaderBase::DownloadAssetBundle();
    const std::vector<AssetBundleData*> list = _listAssetBundleDatForDownload;
    const int n = static_cast<int>(list.size());
    E_FailReason reason = E_FailReason::NONE;
    // Set when the disk-full notice offers the retry: only then does the failure stay untold.
    bool retryOffered = false;
    // current and wasStored live outside the loop because the cleanup after it needs to know which
    // bundle failed and whether an older copy existed.
    std::string current;
    bool wasStored = false;
    std::uint64_t total = 0;
    for (AssetBundleData* record : list) total += record->downloadBytes;
    for (int i = 0; i < n && reason == E_FailReason::NONE; ++i) {
        AssetBundleData& record = *list[i];
        current = record.assetBundleName;
        wasStored = record.isDownloaded;
        auto received = std::make_shared<std::int64_t>(0);
        rt::TaskSource<std::optional<platform::HttpResponse>> source;
        platform::HttpRequest request;
        request.url = _strBundleURL + current;
        request.timeout = requestTimeout;
        request.progress = [received](std::int64_t got, std::int64_t) { *received = got; };
        if (http) {
            http->Send(std::move(request), [source](const platform::HttpResponse& r) mutable {
                source.SetResult(std::optional<platform::HttpResponse>(r));
            });
        } else {
            source.SetResult(std::optional<platform::HttpResponse>());
        }
        rt::Task<std::optional<platform::HttpResponse>> task = source.GetTask();
        // Polls once a frame, so progress is reported from this routine and not from the client's
        // callback. The counter starts at 1: the second of three bundles reports 2 and 3.
        while (!task.IsDone()) {
            if (delegateDownloadProgress)
                delegateDownloadProgress(static_cast<std::uint64_t>(*received), record.downloadBytes, total, i + 1, n);
            co_await rt::NextFrame{};
        }
        const std::optional<platform::HttpResponse> bundle = co_await task;
        if (Failed(bundle)) {
            reason = E_FailReason::RESOURCE_NETWORK;
            break;
        }
        if (!(platform::Hash128::Of(platform::AsBytes(bundle->body)) == _manifestHashes[current])) {
            Debug::LogError("The fetched bundle " + current + " differs from its manifest's hash");
            reason = E_FailReason::RESOURCE_NETWORK;
            break;
        }
        const std::string companionUrl = _strBundleURL + Companion(current);
        const std::optional<platform::HttpResponse> companion = co_await Fetch(companionUrl);
        if (Failed(companion)) {
            reason = E_FailReason::MANIFEST_NETWORK;
            break;
        }
        // Only now is the stored copy replaced, in one step.
        const platform::WriteResult written = platform::WriteFileAtomic(_strLocalPath / current, platform::AsBytes(bundle->body));
        if (written != platform::WriteResult::Ok) {
            reason = E_FailReason::DISK_FULL;
            // Each write error becomes DISK_FULL, but the retry needs a disk that is really full
            // and an installed notice. The delegates then stay set, so the restarted routine can
            // still report to them.
            retryOffered = written == platform::WriteResult::DiskFull && diskFullNotice;
            if (retryOffered) diskFullNotice([this] { StartRoutine(DownloadAssetBundle()); });
            break;
        }
        AddAssetBundleDictionary(companion->body, current);
        if (!EncryptFile(platform::AsBytes(companion->body), _strLocalPath / Companion(current))) {
            reason = E_FailReason::MANIFEST_INVALID;
            break;
        }
        std::unique_ptr<platform::Bundle> opened = platform::Bundle::OpenFile(_strLocalPath / current);
        if (!opened) {
            reason = E_FailReason::RESOURCE_FILE_NULL;
            break;
        }
        // Set last, so a bundle counts as downloaded once both files are stored and it has opened.
        record.isDownloaded = true;
        record.assetbundle = std::move(opened);
    }
    if (reason != E_FailReason::NONE) {
        // A bundle that was stored and working before stays; a new one leaves nothing behind.
        if (!wasStored) DeleteAssetFiles(current);
        if (!retryOffered) OnDownloadFail(reason);
        co_return;
    }
    if (SetAssetBundleNameDictionary()) {
        _listAssetBundleDatForDownload.clear();
        OnDownloadComplete();
    } else {
        OnDownloadFail(E_FailReason::RESOURCE_MANIFEST_DECRYPT);
    }
}

}  // namespace Brimlet
