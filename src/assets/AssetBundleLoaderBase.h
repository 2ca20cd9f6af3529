// Common base of the two bundle loaders: one family's records, its server and device folders,
// and the asset-name dictionary through which the game asks for assets by name alone. Also the
// stored-file cipher, the replacement of the family's manifest bundle on the device and the
// reaction to a full disk. Everything runs on the main thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/AssetBundleUtility.h"
#include "assets/TextAsset.h"
#include "foundation/Debug.h"
#include "platform/Bundle.h"
#include "platform/BundleManifest.h"
#include "platform/HttpClient.h"
#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"
#include "runtime/Task.h"

namespace platform {
class NativeDialogs;
}

namespace Brimlet {

class AssetBundleLoaderBase {
public:
    using E_AssetBundleType = Brimlet::E_AssetBundleType;

    AssetBundleLoaderBase() = default;
    virtual ~AssetBundleLoaderBase() = default;
    AssetBundleLoaderBase(const AssetBundleLoaderBase&) = delete;
    AssetBundleLoaderBase& operator=(const AssetBundleLoaderBase&) = delete;

    /// The bundle cache is always ready here, so the base routines end at once.
    virtual rt::Routine CheckVersionAssetBundle();
    virtual rt::Routine DownloadAssetBundle();
    virtual void RetryDownLoadAssetBundle() {}
    virtual void RetryCheckVersion() {}
    /// Once only: the platform name and empty records, download list and name dictionary.
    virtual void Initialize();

    /// The asset by name alone, or nullptr; an unknown name logs
    /// "Cannot find AssetBundleName in _dicAssetBundleName [ AssetName = " and the name.
    template <class T>
    std::shared_ptr<T> GetAssetFromAssetBundle(const std::string& strAssetName, bool bAutoLoad, bool bLoadWithDependencies);
    template <class T>
    std::shared_ptr<T> GetAssetFromAssetBundle(const std::string& strAssetBundleName, const std::string& strAssetName,
                                               bool bAutoLoad, bool bLoadWithDependencies);

    /// The record of that bundle (name lower-cased first), or nullptr.
    AssetBundleData* GetAssetBundleData(std::string_view strAssetBundleName);
    /// Whether the bundle's file (lower-cased name) is in the device folder.
    bool IsDownloadedAssetBundle(std::string_view strAssetBundleName) const;
    bool IsDownloadedAsset(const std::string& strAssetName);
    /// Releases one handed-out asset; false when the asset or its bundle is unknown.
    virtual bool UnloadAsset(const std::string& strAssetName);
    /// With true, closes every bundle of the family with its assets; with false, nothing.
    void UnloadAllAssetBundle(bool bUnloadWithAuto);
    const std::filesystem::path& GetLocalPath() const { return _strLocalPath; }
    const std::string& bundleUrl() const { return _strBundleURL; }

    /// Registers the assets that lie directly in the folder named like the bundle; the first
    /// bundle to register a name keeps it.
    void AddAssetBundleDictionary(std::string_view strStreamInfo, const std::string& strAssetBundleName);
    /// Stores fetched manifest-bundle bytes as "temp.tmp" and opens them; when they do not open
    /// (or cannot be written) the stored copy is answered instead. With `commit`, the new copy
    /// replaces the stored one at once; otherwise CommitManageFile() does it later.
    std::unique_ptr<platform::Bundle> CreateManageFile(std::string_view body, bool commit = true);
    bool CommitManageFile();
    /// The stored manifest bundle, opened; one that does not open is deleted.
    std::unique_ptr<platform::Bundle> GetAssetBundle();
    /// The family manifest carried by an open manifest bundle, with unsafe bundle names left
    /// out (logged); nothing when it is not a manifest.
    static std::optional<platform::BundleManifest> ReadManifest(const platform::Bundle& bundle);
    /// The name of the file beside a bundle that carries its own manifest.
    static std::string Companion(const std::string& name) { return name + ".manifest"; }

    /// On a message that means a full disk, the disk-full notice whose button quits the app.
    static void ShowDiskFullAndQuit(std::string_view strMessage);

    static bool EncryptFile(platform::ByteView arrInputFile, const std::filesystem::path& strOutputFile);
    static std::optional<platform::Bytes> DecryptFile(const std::filesystem::path& strInputFile);
    /// The cache pass phrase, from the settings; it is never logged.
    static void SetCachePassPhrase(std::string_view phrase);

    /// Starts a routine of a record or loader on the routine host, running it to its first wait.
    static void StartRoutine(rt::Routine routine);

    // ---- services, set by the bundle manager ----
    /// Hosts the records' waiting opens; without one they run hostless.
    static inline rt::Handle<rt::Component> routineHost;
    /// The notice shown on a full disk, given the action of its one button.
    static inline std::function<void(std::function<void()>)> diskFullNotice;
    /// The device's alerts; without them an alert is logged and counts as confirmed.
    static inline platform::NativeDialogs* nativeDialogs = nullptr;
    platform::HttpClient* http = nullptr;
    /// Our own limit on each request; running out counts as a network error.
    std::chrono::milliseconds requestTimeout{30'000};
    /// The content server's base address, ending in "/".
    std::string contentServerUrl;

    const std::vector<AssetBundleData*>& downloadList() const { return _listAssetBundleDatForDownload; }
    const std::map<std::string, std::string, std::less<>>& assetNames() const { return _dicAssetBundleName; }

protected:
    /// The answer of a GET, or nothing when the request never ended (its client went away).
    rt::Task<std::optional<platform::HttpResponse>> Fetch(std::string url);
    static bool Failed(const std::optional<platform::HttpResponse>& response) { return !response || !response->ok(); }
    AssetBundleData& AddRecord(std::unique_ptr<AssetBundleData> record);
    /// Shows a one-button alert and ends when it is confirmed.
    rt::Routine ConfirmAlert(std::string message);
    /// The text asset of that name outside the bundles, or nullptr.
    virtual std::shared_ptr<TextAsset> ReadTextAsset(const std::string& strAssetName);

    bool _bInit = false;
    std::string _strBundleURL;
    std::string _strPlatform;
    std::filesystem::path _strLocalPath;
    std::string _strEditorLocalPath;
    E_AssetBundleType _eAssetBundleType = E_AssetBundleType::TEXT_ASSETS;
    std::vector<std::unique_ptr<AssetBundleData>> _records;  // in manifest order
    std::map<std::string, AssetBundleData*, std::less<>> _dicAssetBundleData;
    std::vector<AssetBundleData*> _listAssetBundleDatForDownload;
    std::map<std::string, std::string, std::less<>> _dicAssetBundleName;
};

template <class T>
std::shared_ptr<T> AssetBundleLoaderBase::GetAssetFromAssetBundle(const std::string& strAssetBundleName,
                                                                  const std::string& strAssetName, bool bAutoLoad,
                                                                  bool bLoadWithDependencies) {
    AssetBundleData* record = GetAssetBundleData(strAssetBundleName);
    if (!record) {
        Debug::LogError("AssetBundleData is null [ assetBundleName = " + strAssetBundleName);
        return nullptr;
    }
    std::shared_ptr<T> asset = record->GetAsset<T>(strAssetName, bAutoLoad, bLoadWithDependencies);
    if (!asset)
        Debug::LogError("The bundle file is invalid [ assetBundleName = " + strAssetBundleName + " assetName = " + strAssetName);
    return asset;
}

template <class T>
std::shared_ptr<T> AssetBundleLoaderBase::GetAssetFromAssetBundle(const std::string& strAssetName, bool bAutoLoad,
                                                                  bool bLoadWithDependencies) {
    auto it = _dicAssetBundleName.find(strAssetName);
    if (it == _dicAssetBundleName.end() || it->second.empty()) {
        Debug::LogError("Cannot find AssetBundleName in _dicAssetBundleName [ AssetName = " + strAssetName);
        return nullptr;
    }
    return GetAssetFromAssetBundle<T>(it->second, strAssetName, bAutoLoad, bLoadWithDependencies);
}

/// Text assets that no bundle registers come from the family's plain folder (ReadTextAsset).
template <>
std::shared_ptr<TextAsset> AssetBundleLoaderBase::GetAssetFromAssetBundle<TextAsset>(const std::string& strAssetName,
                                                                                     bool bAutoLoad,
                                                                                     bool bLoadWithDependencies);

}  // namespace Brimlet
