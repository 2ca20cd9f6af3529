/*
 * Carries one bundle family's work from stored files to asset lookups. An asset name leads through
 * _dicAssetBundleName to a bundle name, and from there through _dicAssetBundleData to a record
 * that _records owns. A fetched manifest bundle is written to a temporary file, opened and parsed,
 * and renamed over the stored copy only after that, so a bad download leaves the stored one in
 * place. Initialize() empties the tables, so it has to run before records and names are added. The
 * cipher, the alerts and the routine host are static and shared by all loaders.
 */
#include "assets/AssetBundleLoaderBase.h"

#include <system_error>

#include "foundation/Utility.h"
#include "platform/CacheCipher.h"
#include "platform/FileIo.h"
#include "platform/NativeDialogs.h"
#include "runtime/Application.h"

namespace Brimlet {

namespace fs = std::filesystem;

namespace {
// One cipher for the whole program, created on first use of this function and null until
// SetCachePassPhrase() runs. Callers therefore test the pointer before they ask usable(). Setting
// another phrase replaces the cipher for every loader.
std::unique_ptr<platform::CacheCipher>& Cipher() {
    static std::unique_ptr<platform::CacheCipher> cipher;
    return cipher;
}
constexpr const char* kTempFile = "temp.tmp";
}  // namespace

void AssetBundleLoaderBase::SetCachePassPhrase(std::string_view phrase) {
    Cipher() = std::make_unique<platform::CacheCipher>(phrase);
}

// True means the file was written. A full disk also raises the notice before false is returned, so
// the caller need not report it again.
bool AssetBundleLoaderBase::EncryptFile(platform::ByteView arrInputFile, const fs::path& strOutputFile) {
    if (!Cipher() || !Cipher()->usable()) {
        Debug::LogError("No cache pass phrase to store " + strOutputFile.filename().string());
        return false;
    }
    switch (Cipher()->EncryptFile(arrInputFile, strOutputFile)) {
        case platform::WriteResult::Ok: return true;
        case platform::WriteResult::DiskFull: ShowDiskFullAndQuit("the disk is full"); return false;
        case platform::WriteResult::Failed: return false;
    }
    return false;
}

std::optional<platform::Bytes> AssetBundleLoaderBase::DecryptFile(const fs::path& strInputFile) {
    if (!Cipher() || !Cipher()->usable()) {
        Debug::LogError("No cache pass phrase to read " + strInputFile.filename().string());
        return std::nullopt;
    }
    return Cipher()->DecryptFile(strInputFile);
}

// The message itself is the test: text that IsDiskFull() does not recognise returns without a
// notice. That lets CommitManageFile() pass on whatever error text the system gave.
void AssetBundleLoaderBase::ShowDiskFullAndQuit(std::string_view strMessage) {
    if (!Utility::IsDiskFull(strMessage)) return;
    if (diskFullNotice) diskFullNotice([] { rt::Application::Quit(); });
    else Debug::LogError("The disk is full and no notice can be shown");
}

// A live host comes first, which ties the routine to that component. Without one the current
// scheduler runs it with no host, and with neither the routine is not started.
void AssetBundleLoaderBase::StartRoutine(rt::Routine routine) {
    if (rt::Component* host = routineHost.Get()) host->StartRoutine(std::move(routine));
    else if (rt::RoutineScheduler* scheduler = rt::RoutineScheduler::Current())
        scheduler->Start(std::move(routine), nullptr, rt::SourcePlace::Here());
}

rt::Routine AssetBundleLoaderBase::CheckVersionAssetBundle() { co_return; }
rt::Routine AssetBundleLoaderBase::DownloadAssetBundle() { co_return; }

// A second call returns at once and keeps the records already loaded. The pointer tables are
// cleared before _records, because they hold plain pointers to the objects that _records owns.
void AssetBundleLoaderBase::Initialize() {
    if (_bInit) return;
    _strPlatform = AssetBundleUtility::kPlatform;
    _bInit = true;
    _dicAssetBundleName.clear();
    _listAssetBundleDatForDownload.clear();
    _dicAssetBundleData.clear();
    _records.clear();
}

// The map and the returned reference stay valid while _records grows, since each record lives on
// the heap and only its unique_ptr moves. The name is stored as given but looked up in lower case,
// so it must already be lower case to be found. For a repeated name the map points to the newer
// record, while both stay owned.
AssetBundleData& AssetBundleLoaderBase::AddRecord(std::unique_ptr<AssetBundleData> record) {
    AssetBundleData& added = *record;
    _dicAssetBundleData[record->assetBundleName] = record.get();
    _records.push_back(std::move(record));
    return added;
}

AssetBundleData* AssetBundleLoaderBase::GetAssetBundleData(std::string_view strAssetBundleName) {
    auto it = _dicAssetBundleData.find(platform::ToLower(strAssetBundleName));
    return it == _dicAssetBundleData.end() ? nullptr : it->second;
}

bool AssetBundleLoaderBase::IsDownloadedAssetBundle(std::string_view strAssetBundleName) const {
    const std::string name = platform::ToLower(strAssetBundleName);
    // The name is checked before it is joined to the folder, so one that could lead elsewhere
    // never reaches the file system. The error_code form of exists() does not throw; an error
    // reads as not downloaded.
    if (!AssetBundleUtility::IsSafeBundleName(name)) return false;
    std::error_code ec;
    return fs::exists(_strLocalPath / name, ec);
}

// Answers from the record's isDownloaded flag, not from the disk as IsDownloadedAssetBundle()
// does.
bool AssetBundleLoaderBase::IsDownloadedAsset(const std::string& strAssetName) {
    auto it = _dicAssetBundleName.find(strAssetName);
    if (it == _dicAssetBundleName.end()) return false;
    AssetBundleData* record = GetAssetBundleData(it->second);
    return record && record->isDownloaded;
}

bool AssetBundleLoaderBase::UnloadAsset(const std::string& strAssetName) {
    auto it = _dicAssetBundleName.find(strAssetName);
    if (it == _dicAssetBundleName.end()) return false;
    AssetBundleData* record = GetAssetBundleData(it->second);
    return record && record->UnloadAsset(strAssetName);
}

void AssetBundleLoaderBase::UnloadAllAssetBundle(bool bUnloadWithAuto) {
    if (!bUnloadWithAuto) return;
    // Walks the owning list rather than the name map, so a record whose map entry was replaced is
    // closed too.
    for (auto& record : _records) record->Unload();
}

// Items are separated by '?'. For bundle "ep", the item "a/ep/Hero.png" has its last slash at 4
// and the one before at 1, giving folder "ep" and asset name "Hero". Only the folder is
// lower-cased here, so strAssetBundleName must be passed in lower case.
void AssetBundleLoaderBase::AddAssetBundleDictionary(std::string_view strStreamInfo, const std::string& strAssetBundleName) {
    const std::string list = AssetBundleManifestUtility::GetMinimal(strStreamInfo);
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find('?', start);
        if (end == std::string::npos) end = list.size();
        const std::string item = list.substr(start, end - start);
        start = end + 1;
        if (!AssetBundleManifestUtility::IsValid(item)) continue;
        const size_t last = item.rfind('/');
        if (last == std::string::npos || last == 0) continue;
        const size_t before = item.rfind('/', last - 1);
        const std::string folder = item.substr(before == std::string::npos ? 0 : before + 1,
                                               last - (before == std::string::npos ? 0 : before + 1));
        if (platform::ToLower(folder) != strAssetBundleName) continue;
        const std::string file = item.substr(last + 1);
        // Cut at the first dot, so "Hero.v2.png" also registers as "Hero". A file without a dot
        // keeps its whole name.
        const std::string name = file.substr(0, file.find('.'));
        if (!name.empty()) _dicAssetBundleName.emplace(name, strAssetBundleName);
    }
}

std::optional<platform::BundleManifest> AssetBundleLoaderBase::ReadManifest(const platform::Bundle& bundle) {
    const std::optional<platform::Bytes> bytes = bundle.Read(platform::BundleManifest::kManifestEntry);
    if (!bytes) return std::nullopt;
    std::optional<platform::BundleManifest> parsed = platform::BundleManifest::Parse(platform::ToString(*bytes), bundle.name());
    if (!parsed) return std::nullopt;
    // The manifest is rebuilt entry by entry in its original order. A bundle with an unsafe name
    // is dropped whole, while an unsafe dependency is only removed from its bundle's list, without
    // a log line.
    platform::BundleManifest safe;
    for (const platform::BundleInfo& info : parsed->bundles()) {
        if (!AssetBundleUtility::IsSafeBundleName(info.name)) {
            Debug::LogError("The manifest " + bundle.name() + " names a bundle that cannot be a file name; it is left out");
            continue;
        }
        platform::BundleInfo kept = info;
        std::erase_if(kept.dependencies, [](const std::string& d) { return !AssetBundleUtility::IsSafeBundleName(d); });
        safe.Add(std::move(kept));
    }
    return safe;
}

// May return null: each failure path falls back to GetAssetBundle(), which has nothing to give
// when no readable copy is stored.
std::unique_ptr<platform::Bundle> AssetBundleLoaderBase::CreateManageFile(std::string_view body, bool commit) {
    std::error_code ec;
    fs::create_directories(_strLocalPath, ec);
    const fs::path temp = _strLocalPath / kTempFile;
    const platform::WriteResult written = platform::WriteFileAtomic(temp, platform::AsBytes(body));
    if (written != platform::WriteResult::Ok) {
        // A part-written copy is never opened: the stored one stays in use.
        if (written == platform::WriteResult::DiskFull) ShowDiskFullAndQuit("the disk is full");
        return GetAssetBundle();
    }
    std::unique_ptr<platform::Bundle> opened = platform::Bundle::OpenFile(temp);
    if (!opened || !ReadManifest(*opened)) {
        Debug::LogError("The fetched manifest bundle of " + std::string(AssetBundleUtility::FamilyName(_eAssetBundleType)) +
                        " is invalid; the stored copy stays");
        // CommitManageFile() tests only that the temporary file exists, so a rejected one left
        // here could later replace the good copy.
        fs::remove(temp, ec);
        return GetAssetBundle();
    }
    if (commit) CommitManageFile();
    return opened;
}

// Returns false without a log line when no fetched copy is waiting. The content is not checked
// again here; that was done in CreateManageFile().
bool AssetBundleLoaderBase::CommitManageFile() {
    std::error_code ec;
    const fs::path temp = _strLocalPath / kTempFile;
    if (!fs::exists(temp, ec)) return false;
    fs::rename(temp, _strLocalPath / _strPlatform, ec);  // replaces the stored copy in one step
    if (ec) {
        Debug::LogError("The manifest bundle cannot be stored: " + ec.message());
        ShowDiskFullAndQuit(ec.message());
        return false;
    }
    return true;
}

std::unique_ptr<platform::Bundle> AssetBundleLoaderBase::GetAssetBundle() {
    const fs::path file = _strLocalPath / _strPlatform;
    std::error_code ec;
    if (!fs::exists(file, ec)) return nullptr;
    std::unique_ptr<platform::Bundle> bundle = platform::Bundle::OpenFile(file);
    if (!bundle || !ReadManifest(*bundle)) {
        fs::remove(file, ec);  // the next check fetches or seeds a fresh one
        return nullptr;
    }
    return bundle;
}

// The task completes when the client calls back. Without a client it completes at once with a
// Network error, not with an empty optional, which stands for a request that never ended.
rt::Task<std::optional<platform::HttpResponse>> AssetBundleLoaderBase::Fetch(std::string url) {
    rt::TaskSource<std::optional<platform::HttpResponse>> source;
    if (!http) {
        platform::HttpResponse none;
        none.error = platform::HttpError::Network;
        none.message = "no HTTP client";
        source.SetResult(std::optional<platform::HttpResponse>(none));
        return source.GetTask();
    }
    platform::HttpRequest request;
    request.url = std::move(url);
    request.timeout = requestTimeout;
    // The callback keeps its own copy of the source, because the local one is gone once this
    // function returns. It is mutable because captured copies are otherwise const.
    http->Send(std::move(request), [source](const platform::HttpResponse& response) mutable {
        source.SetResult(std::optional<platform::HttpResponse>(response));
    });
    return source.GetTask();
}

rt::Routine AssetBundleLoaderBase::ConfirmAlert(std::string message) {
    if (!nativeDialogs) {
        Debug::LogError("No device alerts to show: " + message);
        co_return;
    }
    // The flag is shared with the button's callback, so a press that comes after this routine was
    // destroyed still writes to live memory.
    auto pressed = std::make_shared<bool>(false);
    nativeDialogs->ShowAlert("", message, "OK", [pressed] { *pressed = true; });
    while (!*pressed) co_await rt::NextFrame{};
}

std::shared_ptr<TextAsset> AssetBundleLoaderBase::ReadTextAsset(const std::string&) { return nullptr; }

// The dictionary decides first. Once a bundle has registered the name, a failure to load from it
// is final and the plain folder is not tried.
template <>
std::shared_ptr<TextAsset> AssetBundleLoaderBase::GetAssetFromAssetBundle<TextAsset>(const std::string& strAssetName,
                                                                                     bool bAutoLoad,
                                                                                     bool bLoadWithDependencies) {
    auto it = _dicAssetBundleName.find(strAssetName);
    if (it != _dicAssetBundleName.end() && !it->second.empty())
        return GetAssetFromAssetBundle<TextAsset>(it->second, strAssetName, bAutoLoad, bLoadWithDependencies);
    if (std::shared_ptr<TextAsset> plain = ReadTextAsset(strAssetName)) return plain;
    Debug::LogError("Cannot find AssetBundleName in _dicAssetBundleName [ AssetName = " + strAssetName);
    return nullptr;
}

}  // namespace Brimlet
