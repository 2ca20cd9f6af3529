/*
 * Opens one asset bundle from the loader's local folder, serves text assets out of it and closes
 * it once nothing holds it. Three things hold a bundle: a direct request, the names of bundles
 * that depend on it, and the names of its assets in use. Loading, at once or as a routine, adds a
 * hold and passes this bundle's own name to its dependencies as their asker. Closing walks the
 * same dependencies and withdraws that name, which may close them in turn. Records reach each
 * other by name through the loader, kept here as a bare pointer, so it must outlive them.
 */
#include "assets/AssetBundleData.h"

#include <algorithm>

#include "assets/AssetBundleLoaderBase.h"
#include "foundation/Debug.h"
#include "foundation/YieldInstructionCache.h"
#include "platform/Bytes.h"

namespace Brimlet {

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
void AddOnce(std::vector<std::string>& list, const std::string& name) {
    if (!Contains(list, name)) list.push_back(name);
}
}  // namespace

AssetBundleData::AssetBundleData(E_AssetBundleType type, std::string strAssetBundleName, bool bDownloaded,
                                 AssetBundleLoaderBase* loader)
    : AssetBundleData(type, std::move(strAssetBundleName), loader) {
    isDownloaded = bDownloaded;
}

AssetBundleData::AssetBundleData(E_AssetBundleType type, std::string strAssetBundleName, AssetBundleLoaderBase* loader)
    : assetBundleName(std::move(strAssetBundleName)), _eAssetBundleType(type), _assetBundleLoaderBase(loader) {}

// An empty asker stands for a direct request and clears the flag. A bundle's name is listed once
// however often it asks, so a single DecreaseReference takes it off again.
void AssetBundleData::IncreaseReference(const std::string& asker) {
    if (asker.empty()) isLoadedByDependencies = false;
    else AddOnce(_listLoadedReference, asker);
}

bool AssetBundleData::DecreaseReference(const std::string& name) {
    std::erase(_listLoadedReference, name);
    return IsValidUnload();
}

// Ends the direct request and only reports whether the bundle may close; closing is left to the
// caller.
bool AssetBundleData::DecreaseReferenceSelf() {
    isLoadedByDependencies = true;
    return IsValidUnload();
}

// All three holds must be gone. A bundle loaded directly and also by "a" stays open after
// DecreaseReference("a"), because the flag is still false.
bool AssetBundleData::IsValidUnload() const {
    return isLoadedByDependencies && _listLoadedReference.empty() && _listUsingAsset.empty();
}

// Resets to a state with no direct request and no askers. The loads call IncreaseReference
// straight after it, as otherwise the bundle would already count as free to close.
void AssetBundleData::ReadyReferenceList() {
    isLoadedByDependencies = true;
    _listLoadedReference.clear();
}

std::optional<platform::Bytes> AssetBundleData::GetAssetBundleByte() const {
    return AssetBundleLoaderBase::DecryptFile(_assetBundleLoaderBase->GetLocalPath() / assetBundleName);
}

void AssetBundleData::OpenFromDevice() {
    const std::filesystem::path file = _assetBundleLoaderBase->GetLocalPath() / assetBundleName;
    // RESOURCE_ASSETS bundles are opened straight from the file; other types are decrypted whole
    // into memory first.
    if (_eAssetBundleType == E_AssetBundleType::RESOURCE_ASSETS) {
        assetbundle = platform::Bundle::OpenFile(file);
    } else if (std::optional<platform::Bytes> bytes = GetAssetBundleByte()) {
        assetbundle = platform::Bundle::OpenMemory(std::move(*bytes), assetBundleName);
    }
    if (!assetbundle) Debug::LogError("The bundle " + assetBundleName + " cannot be opened from the device");
}

void AssetBundleData::LoadAssetBundle(bool bLoadWithDependencies, const std::string& asker) {
    // An open bundle only gains a hold, and its dependencies are not visited again.
    if (eLoadState == E_LoadState::LOADED) {
        IncreaseReference(asker);
        return;
    }
    ReadyReferenceList();
    IncreaseReference(asker);
    if (!assetbundle) OpenFromDevice();
    // Loaded before the dependencies are visited, so bundles that need each other end.
    eLoadState = E_LoadState::LOADED;
    _listUsingAsset.clear();
    if (!bLoadWithDependencies) return;
    for (const std::string& dependency : dependencyNames)
        if (AssetBundleData* record = _assetBundleLoaderBase->GetAssetBundleData(dependency))
            record->LoadAssetBundle(true, assetBundleName);
}

// Entries inside folders are passed over, and a name is compared up to its first dot:
// "words.en.txt" answers to "words". The first match wins. The bundle must be open.
std::optional<std::string> AssetBundleData::EntryOf(const std::string& strAssetName) const {
    for (const std::string& entry : assetbundle->entryNames()) {
        if (entry.find('/') != std::string::npos) continue;
        if (entry.substr(0, entry.find('.')) == strAssetName) return entry;
    }
    return std::nullopt;
}

// Repeated requests share one object until Unload empties the cache. A missing or unreadable entry
// gives null and is not remembered, so the next request looks again.
std::shared_ptr<TextAsset> AssetBundleData::MakeTextAsset(const std::string& strAssetName) {
    if (auto it = _loadedAssets.find(strAssetName); it != _loadedAssets.end())
        return std::static_pointer_cast<TextAsset>(it->second);
    const std::optional<std::string> entry = EntryOf(strAssetName);
    if (!entry) return nullptr;
    const std::optional<platform::Bytes> bytes = assetbundle->Read(*entry);
    if (!bytes) return nullptr;
    auto asset = std::make_shared<TextAsset>(TextAsset{strAssetName, platform::ToString(*bytes)});
    _loadedAssets[strAssetName] = asset;
    return asset;
}

template <>
std::shared_ptr<TextAsset> AssetBundleData::GetAsset<TextAsset>(const std::string& strAssetName, bool bAutoLoad,
                                                                bool bLoadWithDependencies) {
    // The empty asker makes this a direct request, which holds the bundle until UnloadAsset or
    // DecreaseReferenceSelf ends it.
    if (bAutoLoad) LoadAssetBundle(bLoadWithDependencies, "");
    if (!assetbundle) {
        Debug::LogError("AssetBundle is null [assetBundleName_ = " + assetBundleName);
        return nullptr;
    }
    AddOnce(_listUsingAsset, strAssetName);
    return MakeTextAsset(strAssetName);
}

rt::Routine AssetBundleData::LoadAssetBundleAsync(bool bLoadWithDependencies, DelegateAssetBundleLoadComplete done,
                                                  std::string asker, DependencyAssetBundleLoadState* state) {
    // Written before the first wait, so the bundle that started this routine can read it as soon
    // as the start returns.
    if (state) state->isLoading = eLoadState == E_LoadState::LOADING;
    if (eLoadState == E_LoadState::LOADED) {
        IncreaseReference(asker);
        if (done) done();
        co_return;
    }
    // A second caller joins the opening under way. Its hold is kept because the lists were reset
    // when that opening began.
    if (eLoadState == E_LoadState::LOADING) {
        IncreaseReference(asker);
        while (eLoadState != E_LoadState::LOADED) co_await YieldInstructionCache::WaitForSeconds(0.1f);
        if (done) done();
        co_return;
    }
    // Set before the dependencies are started, so one that needs this bundle back finds it opening
    // and does not open it a second time.
    eLoadState = E_LoadState::LOADING;
    ReadyReferenceList();
    IncreaseReference(asker);
    if (!assetbundle) OpenFromDevice();
    std::vector<AssetBundleData*> waitFor;
    if (bLoadWithDependencies) {
        for (const std::string& dependency : dependencyNames) {
            AssetBundleData* record = _assetBundleLoaderBase->GetAssetBundleData(dependency);
            if (!record) continue;
            // Runs at once up to its first wait, setting our flag when it was already opening.
            AssetBundleLoaderBase::StartRoutine(
                record->LoadAssetBundleAsync(true, nullptr, assetBundleName, &_dependencyAssetBundleLoadState));
            co_await rt::NextFrame{};
            // A dependency that was already opening is not waited for, as it may be waiting for
            // this one. When A and B need each other, A starts B, B finds A opening and finishes
            // without it, and then A, which does wait for B, finishes too.
            if (!_dependencyAssetBundleLoadState.isLoading) waitFor.push_back(record);
            _dependencyAssetBundleLoadState.isLoading = false;
        }
    }
    for (AssetBundleData* record : waitFor)
        while (record->eLoadState != E_LoadState::LOADED) co_await YieldInstructionCache::WaitForSeconds(0.1f);
    eLoadState = E_LoadState::LOADED;
    _listUsingAsset.clear();
    if (done) done();
}

template <>
void AssetBundleData::GetAssetAsync<TextAsset>(const std::string& strAssetName, bool bLoadWithDependencies,
                                               DelegateAssetLoadComplete<TextAsset> done) {
    // The bundle is loaded first, as a direct request, and the asset load starts from its
    // completion. The callback keeps `this`, so the record must live until then.
    AssetBundleLoaderBase::StartRoutine(LoadAssetBundleAsync(
        bLoadWithDependencies,
        [this, strAssetName, bLoadWithDependencies, done] {
            AssetBundleLoaderBase::StartRoutine(LoadAssetAsync<TextAsset>(strAssetName, bLoadWithDependencies, done));
        },
        "", nullptr));
}

template <>
rt::Routine AssetBundleData::LoadAssetAsync<TextAsset>(std::string strAssetName, bool, DelegateAssetLoadComplete<TextAsset> done) {
    if (!assetbundle) {
        Debug::LogError("AssetBundle is null [assetBundleName_ = " + assetBundleName);
        if (done) done(nullptr);
        co_return;
    }
    // Listed before the wait, so a dependent bundle that lets go during that frame does not close
    // this one.
    AddOnce(_listUsingAsset, strAssetName);
    co_await rt::NextFrame{};  // the asset arrives in a later frame, as an asynchronous load does
    // Unload checks no holds, so the bundle may have gone during the wait; `done` then receives
    // null.
    std::shared_ptr<TextAsset> asset = assetbundle ? MakeTextAsset(strAssetName) : nullptr;
    if (done) done(asset);
}

// Ends the asset's use and the direct request together; an empty name ends only the request. The
// bundle stays open while other assets or dependents hold it. True means that it was open, not
// that it has closed.
bool AssetBundleData::UnloadAsset(const std::string& strAssetName) {
    if (!assetbundle) return false;
    if (!strAssetName.empty()) std::erase(_listUsingAsset, strAssetName);
    isLoadedByDependencies = true;  // the direct request is over
    if (IsValidUnload()) UnloadAssetBundle();
    return true;
}

// Closes without looking at the holds or the dependencies. Assets already handed out live on
// through their shared pointers, and the UNLOAD state makes the next load open the file afresh.
void AssetBundleData::Unload() {
    if (!assetbundle) return;
    _loadedAssets.clear();
    assetbundle.reset();
    eLoadState = E_LoadState::UNLOAD;
}

// Closes itself before visiting the dependencies, so bundles that need each other end: A closes, B
// drops "A" and closes, and B's call back to A finds no open bundle and returns.
void AssetBundleData::UnloadAssetBundle() {
    Unload();
    for (const std::string& dependency : dependencyNames)
        if (AssetBundleData* record = _assetBundleLoaderBase->GetAssetBundleData(dependency))
            record->UnloadDependencyAssetBundle(assetBundleName);
}

bool AssetBundleData::UnloadDependencyAssetBundle(const std::string& asker) {
    if (!assetbundle) return false;
    if (DecreaseReference(asker)) UnloadAssetBundle();
    return true;
}

}  // namespace Brimlet
