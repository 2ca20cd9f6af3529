// The resource family: one bundle per episode house with its props and one per episode's
// clothes, for episodes 4 and later, fetched on demand. A check compares the server's manifest
// with the device, lists the requested bundles that are missing and every stored one that
// changed and is not open, and asks for their sizes; a download then fetches them one by one
// with progress, stores them (bundles plain, companion texts enciphered) and opens them.
//
// Differences from storing what came: a failed size query is a failure, never "nothing to
// fetch"; a bundle is written over the stored one only after it and its companion arrived and
// its hash matched the manifest's, so a failed patch keeps the working bundle; a bundle whose
// hash differs counts as a failed download; requested names that could leave the device folder
// are refused.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/AssetBundleLoaderBase.h"

namespace Brimlet {

class AssetBundleResourceAssets : public AssetBundleLoaderBase {
public:
    enum class E_FailReason {
        NONE = 0,
        MANAGE_NETWORK = 1,
        MANAGE_INVALID = 2,
        MANAGE_NOT_EXIST = 3,
        MANIFEST_NETWORK = 4,
        MANIFEST_INVALID = 5,
        RESOURCE_NETWORK = 6,
        RESOURCE_FILE_NULL = 7,
        RESOURCE_INVALID = 8,
        RESOURCE_MANIFEST_DECRYPT = 9,
        RESOURCE_NOT_IN_LIST = 10,
        DISK_FULL = 11,
    };
    using DelegateDownloadProgress = std::function<void(std::uint64_t received, std::uint64_t size, std::uint64_t total,
                                                        int current, int count)>;
    using DelegateDownloadComplete = std::function<void()>;
    using DelegateDownloadFail = std::function<void(E_FailReason)>;
    using DelegateCheckComplete = std::function<void(std::uint64_t total)>;

    DelegateDownloadProgress delegateDownloadProgress;
    DelegateDownloadComplete delegateDownloadComplete;
    DelegateDownloadFail delegateDownloadFail;
    DelegateCheckComplete delegateCheckComplete;

    void Initialize() override;
    rt::Routine SaveAndCheckAssetBundle(std::function<void()> onComplete);
    /// Lists the named bundles (lower-cased) that are missing and every changed stored one,
    /// then reports their total size, or a failure.
    void CheckFileSize(const std::vector<std::string>& listAssetBundleName, DelegateCheckComplete complete,
                       DelegateDownloadFail fail);
    void CheckPatch(DelegateCheckComplete complete, DelegateDownloadFail fail);
    void Download(DelegateDownloadProgress progress, DelegateDownloadComplete complete, DelegateDownloadFail fail);
    bool isDownloading() const { return _bDownloading; }

    rt::Routine CheckVersionAssetBundle() override;
    rt::Routine DownloadAssetBundle() override;
    bool SetAssetBundleNameDictionary();
    /// The deciphered companion text; one that does not decipher has its bundle's files deleted.
    std::optional<std::string> GetManifestStream(const std::string& strAssetBundleName);
    void DeleteAssetFiles(const std::string& strAssetBundleName);

    /// The device folder; the data folder's "ResourceAssets" unless set before Initialize.
    std::filesystem::path localPath;

private:
    rt::Routine CheckRoutine();
    rt::Routine PatchRoutine();
    void OnDownloadFail(E_FailReason eFailReason);
    void OnDownloadComplete();

    std::vector<std::string> _listDownload;
    bool _bDownloading = false;
    E_FailReason _checkFailure = E_FailReason::NONE;
    std::map<std::string, platform::Hash128> _manifestHashes;
};

}  // namespace Brimlet
