// The record a loader keeps for each bundle of its family's manifest: opens the bundle from the
// device folder with its dependencies, hands out assets by name and closes the bundle when
// nothing uses it. Who uses it is kept as sets of names (each at most once), not as counts: one
// release undoes any number of requests by the same name.
//
// Assets are handed out as shared copies: closing a bundle drops the record's own copies, so no
// caller is ever left holding a pointer into a closed archive.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleUtility.h"
#include "assets/TextAsset.h"
#include "platform/Bundle.h"
#include "platform/Bytes.h"
#include "runtime/Routine.h"

namespace Brimlet {

class AssetBundleLoaderBase;

/// The flag a bundle hands to its dependencies' waiting opens.
struct DependencyAssetBundleLoadState {
    bool isLoading = false;
};

class AssetBundleData {
public:
    enum class E_LoadState { UNLOAD = 0, LOADING = 1, LOADED = 2 };
    enum class E_AssetState { YET = 0, PATCH = 1 };

    AssetBundleData(E_AssetBundleType type, std::string strAssetBundleName, bool bDownloaded, AssetBundleLoaderBase* loader);
    AssetBundleData(E_AssetBundleType type, std::string strAssetBundleName, AssetBundleLoaderBase* loader);

    std::string assetBundleName;
    std::unique_ptr<platform::Bundle> assetbundle;
    bool isLoaded() const { return assetbundle != nullptr; }
    std::vector<std::string> dependencyNames;
    bool isLoadedByDependencies = false;
    std::uint64_t downloadBytes = 0;
    bool isDownloaded = false;
    E_AssetBundleType _eAssetBundleType;
    E_LoadState eLoadState = E_LoadState::UNLOAD;

    /// Blocking open; `asker` names the bundle that needs this one, or is empty for a direct
    /// request.
    void LoadAssetBundle(bool bLoadWithDependencies, const std::string& asker);
    using DelegateAssetBundleLoadComplete = std::function<void()>;
    using DelegateAssetBundleLoadFail = std::function<void()>;
    template <class T>
    using DelegateAssetLoadComplete = std::function<void(std::shared_ptr<T>)>;

    /// Opens across frames. A dependency that another routine is already opening is not waited
    /// for, so bundles that need each other end. `state` is the asker's flag, or nullptr.
    rt::Routine LoadAssetBundleAsync(bool bLoadWithDependencies, DelegateAssetBundleLoadComplete done, std::string asker,
                                     DependencyAssetBundleLoadState* state);
    /// Opens by the waiting way, then hands the asset (or nothing) to `done`.
    template <class T>
    void GetAssetAsync(const std::string& strAssetName, bool bLoadWithDependencies, DelegateAssetLoadComplete<T> done);
    template <class T>
    rt::Routine LoadAssetAsync(std::string strAssetName, bool bLoadWithDependencies, DelegateAssetLoadComplete<T> done);

    /// The asset, or nothing (logged) when the bundle is not open or has no such asset.
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& strAssetName, bool bAutoLoad, bool bLoadWithDependencies);
    /// The deciphered bytes of the stored bundle.
    std::optional<platform::Bytes> GetAssetBundleByte() const;

    bool UnloadAsset(const std::string& strAssetName);
    void Unload();
    void UnloadAssetBundle();
    bool UnloadDependencyAssetBundle(const std::string& asker);

    void IncreaseReference(const std::string& asker);
    bool DecreaseReference(const std::string& strAssetBundleName);
    bool DecreaseReferenceSelf();
    bool IsValidUnload() const;
    void ReadyReferenceList();
    void CreateReferenceList() {}
    bool FailUnloadAssetBundle() const { return false; }

    const std::vector<std::string>& loadedReferences() const { return _listLoadedReference; }
    const std::vector<std::string>& usingAssets() const { return _listUsingAsset; }
    DependencyAssetBundleLoadState& loadState() { return _dependencyAssetBundleLoadState; }

private:
    void OpenFromDevice();
    /// The entry of the open bundle that holds the asset: a file directly in the bundle, named
    /// by the asset name and an extension.
    std::optional<std::string> EntryOf(const std::string& strAssetName) const;
    std::shared_ptr<TextAsset> MakeTextAsset(const std::string& strAssetName);

    AssetBundleLoaderBase* _assetBundleLoaderBase;
    std::vector<std::string> _listLoadedReference;
    std::vector<std::string> _listUsingAsset;
    DependencyAssetBundleLoadState _dependencyAssetBundleLoadState;
    std::map<std::string, std::shared_ptr<void>> _loadedAssets;  // dropped when the bundle closes
};

template <>
std::shared_ptr<TextAsset> AssetBundleData::GetAsset<TextAsset>(const std::string& strAssetName, bool bAutoLoad,
                                                                bool bLoadWithDependencies);

template <>
void AssetBundleData::GetAssetAsync<TextAsset>(const std::string& strAssetName, bool bLoadWithDependencies,
                                               DelegateAssetLoadComplete<TextAsset> done);
template <>
rt::Routine AssetBundleData::LoadAssetAsync<TextAsset>(std::string strAssetName, bool bLoadWithDependencies,
                                                       DelegateAssetLoadComplete<TextAsset> done);

}  // namespace Brimlet
