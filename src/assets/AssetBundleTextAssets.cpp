/*
 * Keeps the data tables' bundles on the device usable with or without a server. Start-up first
 * seeds the device folder from the app package, once per content version, then compares each pair
 * of bundle and companion text with the server's manifest and fetches what differs. New files are
 * gathered in a staging folder and moved in after the whole set has passed, and the server's
 * manifest is committed last, so a failed download does not bring in a manifest without its
 * bundles. Without an answer from the server the stored manifest is used and damaged pairs are
 * restored from the package.
 */
#include "assets/AssetBundleTextAssets.h"

#include <filesystem>
#include <system_error>

#include "platform/FileIo.h"
#include "runtime/Application.h"
#include "runtime/PlayerPrefs.h"
#include "runtime/assets/AssetLoader.h"

namespace Brimlet {

namespace fs = std::filesystem;

void AssetBundleTextAssets::Initialize() {
    // Later calls return here once _bInit is set, so localPath and packagePath have to be set
    // before the first one.
    if (_bInit) return;
    _eAssetBundleType = E_AssetBundleType::TEXT_ASSETS;
    AssetBundleLoaderBase::Initialize();
    _strBundleURL = AssetBundleUtility::GetURL(contentServerUrl, AssetBundleUtility::kContentVersion, _eAssetBundleType, _strPlatform);
    _strLocalPath = localPath.empty() ? AssetBundleUtility::BUNDLE_JSON_DATA_REAL_PATH() : localPath;
    _strEditorLocalPath = AssetBundleUtility::GetJsonBundleLocalPath(AssetBundleUtility::kContentVersion);
    if (packagePath.empty()) packagePath = rt::Application::contentPath() / AssetBundleUtility::kTextFamily;
    std::error_code ec;
    fs::create_directories(_strLocalPath, ec);
}

rt::Routine AssetBundleTextAssets::SaveAndCheckAssetBundle(std::function<void()> onComplete) {
    Initialize();
    // Seeding comes before the check, so the check finds the packaged files in place and fetches
    // just those that differ from the server's. A device with no marker reads 0.0.0 and, unless
    // that is the content version itself, copies.
    if (rt::PlayerPrefs::GetString(kSeedMarker, "0.0.0") != AssetBundleUtility::kContentVersion) {
        // The marker is set only when every file was copied, so a broken copy is tried again.
        if (CopyAllFilesFromStreamAssets()) {
            rt::PlayerPrefs::SetString(kSeedMarker, AssetBundleUtility::kContentVersion);
            rt::PlayerPrefs::Save();
        }
    }
    co_await CheckVersionAssetBundle();
    SetList();
    if (onComplete) onComplete();
}

// With bEncrypt false the bytes go through EncryptFile; with true they are written as they are,
// which is how the manifest bundle is stored. A package file that cannot be read gives false and
// leaves the target alone.
bool AssetBundleTextAssets::SaveStreamingAssetsToPersistantDataPath(const fs::path& strAssetBundlePath,
                                                                    const std::string& strBundleName, bool bEncrypt) {
    const std::optional<platform::Bytes> bytes = platform::ReadFileBytes(strAssetBundlePath);
    if (!bytes) return false;
    const fs::path target = _strLocalPath / strBundleName;
    if (!bEncrypt) return EncryptFile(*bytes, target);
    const platform::WriteResult written = platform::WriteFileAtomic(target, *bytes);
    if (written == platform::WriteResult::DiskFull) ShowDiskFullAndQuit("the disk is full");
    return written == platform::WriteResult::Ok;
}

bool AssetBundleTextAssets::CopyAllFilesFromStreamAssets() {
    Initialize();
    const fs::path source = packagePath / _strPlatform;
    std::unique_ptr<platform::Bundle> shipped = platform::Bundle::OpenFile(source);
    std::optional<platform::BundleManifest> manifest = shipped ? ReadManifest(*shipped) : std::nullopt;
    if (!manifest) {
        Debug::LogError("The packaged text bundles have no usable manifest bundle");
        return false;
    }
    bool ok = true;
    for (const platform::BundleInfo& info : manifest->bundles()) {
        // The copy stands to the left of && ok, so it runs even after an earlier failure: the
        // remaining files are still copied, and one false keeps the whole result false.
        ok = SaveStreamingAssetsToPersistantDataPath(packagePath / info.name, info.name, false) && ok;
        ok = SaveStreamingAssetsToPersistantDataPath(packagePath / Companion(info.name), Companion(info.name), false) && ok;
    }
    ok = SaveStreamingAssetsToPersistantDataPath(source, _strPlatform, true) && ok;
    return ok;
}

bool AssetBundleTextAssets::RestorePairFromPackage(const std::string& name) {
    std::error_code ec;
    // Both packaged files have to exist before either stored one is overwritten, because a bundle
    // and a companion of different content do not match.
    if (!fs::exists(packagePath / name, ec) || !fs::exists(packagePath / Companion(name), ec)) return false;
    Debug::LogError("The stored text bundle " + name + " is restored from the package");
    return SaveStreamingAssetsToPersistantDataPath(packagePath / name, name, false) &&
           SaveStreamingAssetsToPersistantDataPath(packagePath / Companion(name), Companion(name), false);
}

// Tells whether a stored pair can stay. Say the companion holds hash H1, the bundle hashes to H1
// and the manifest says H2: the answer is false with a server manifest and true from the device,
// where the pair just has to agree with itself. The companion is compared first, so an outdated
// bundle is not read at all.
bool AssetBundleTextAssets::IsCurrent(const platform::BundleInfo& info, bool fromDevice) {
    std::error_code ec;
    const fs::path bundle = _strLocalPath / info.name, companion = _strLocalPath / Companion(info.name);
    if (!fs::exists(companion, ec) || !fs::exists(bundle, ec)) return false;
    const std::optional<platform::Bytes> text = DecryptFile(companion);
    if (!text) return false;
    const platform::Hash128 stored = AssetBundleUtility::GetAssetBundleHash(platform::ToString(*text));
    if (!fromDevice && !(stored == info.hash)) return false;
    // A stored bundle is trusted only when it still is what its companion says it is.
    const std::optional<platform::Bytes> bytes = DecryptFile(bundle);
    if (!bytes || !(platform::Hash128::Of(*bytes) == stored)) {
        Debug::LogError("The stored text bundle " + info.name + " is damaged");
        return false;
    }
    return true;
}

// Makes a record for each bundle in the manifest, lists those that are not current and goes
// straight on to the download. A bundle that already has a record is passed over, so calling this
// again does not compare it a second time.
rt::Routine AssetBundleTextAssets::CheckVersionAssetBundle() {
    Initialize();
    co_await AssetBundleLoaderBase::CheckVersionAssetBundle();
    // Arguments are named before each wait: temporaries inside a wait are not safe with every
    // compiler's coroutines.
    const std::string manifestUrl = _strBundleURL + _strPlatform;
    const std::optional<platform::HttpResponse> response = co_await Fetch(manifestUrl);
    _bFromDevice = Failed(response);
    std::unique_ptr<platform::Bundle> manifestBundle;
    if (_bFromDevice) {
        // The stored manifest stands in for the server's. If it cannot be opened, the package is
        // copied and it is tried once more; if that fails too, the routine ends without new
        // records.
        manifestBundle = GetAssetBundle();
        if (!manifestBundle) {
            CopyAllFilesFromStreamAssets();
            Debug::LogError("Cannot find the management file of " + _strPlatform + ": " +
                            (response ? response->message : std::string("no answer")));
            manifestBundle = GetAssetBundle();
        }
    } else {
        // commit=false holds the server's manifest back until its bundles are in place. Committed
        // now, it would describe bundles that a failed download never stored.
        manifestBundle = CreateManageFile(response->body, /*commit=*/false);
    }
    std::optional<platform::BundleManifest> manifest = manifestBundle ? ReadManifest(*manifestBundle) : std::nullopt;
    if (!manifest) {
        Debug::LogError("No text bundle manifest: the data tables cannot be found");
        co_return;
    }
    for (const platform::BundleInfo& info : manifest->bundles()) {
        if (GetAssetBundleData(info.name)) continue;
        const bool current = IsCurrent(info, _bFromDevice);
        AssetBundleData& record = AddRecord(std::make_unique<AssetBundleData>(_eAssetBundleType, info.name, this));
        record.dependencyNames = info.dependencies;
        _manifestHashes[info.name] = info.hash;
        if (!current) _listAssetBundleDatForDownload.push_back(&record);
    }
    // The manifest has been read by now, so its bundle is closed before files in the device folder
    // are replaced.
    manifestBundle.reset();
    if (_bFromDevice) {
        // Nothing can be fetched: damaged or missing pairs can only come from the package.
        for (AssetBundleData* record : _listAssetBundleDatForDownload) RestorePairFromPackage(record->assetBundleName);
        // With the list empty, DownloadAssetBundle takes its short branch: it removes old staging
        // files and, because _bFromDevice is set, commits nothing.
        _listAssetBundleDatForDownload.clear();
    }
    co_await DownloadAssetBundle();
}

// Fetches the listed pairs into the staging folder first; one bundle that fails there ends the
// round before a stored file is touched. Each bundle is read back, opened and compared with its
// hash, and the whole set is deciphered once more before MoveStagedIn runs.
rt::Routine AssetBundleTextAssets::DownloadAssetBundle() {
    co_await AssetBundleLoaderBase::DownloadAssetBundle();
    const fs::path staging = _strLocalPath / "temp";
    std::error_code ec;
    _bDownloadFailed = false;
    if (_listAssetBundleDatForDownload.empty()) {
        fs::remove_all(staging, ec);
        // No bundle is waiting, so the server's manifest can be committed right away. From the
        // device there is no new one to commit.
        if (!_bFromDevice) CommitManageFile();
        co_return;
    }
    // Leftovers of an interrupted round must not mix with the new files.
    fs::remove_all(staging, ec);
    fs::create_directories(staging, ec);
    bool failed = false;
    for (AssetBundleData* record : _listAssetBundleDatForDownload) {
        const std::string& name = record->assetBundleName;
        // Each turn fetches the pair afresh. Network and write errors end the round at once; a
        // bundle that does not open and read whole is tried again after the alert. If
        // kInvalidFileRetries were 2, the third unreadable copy would end it, after two alerts.
        for (int invalid = 0; !failed;) {
            const std::string bundleUrl = _strBundleURL + name, companionUrl = _strBundleURL + Companion(name);
            const std::optional<platform::HttpResponse> bundle = co_await Fetch(bundleUrl);
            if (Failed(bundle) || !EncryptFile(platform::AsBytes(bundle->body), staging / name)) {
                failed = true;
                break;
            }
            const std::optional<platform::HttpResponse> companion = co_await Fetch(companionUrl);
            if (Failed(companion) || !EncryptFile(platform::AsBytes(companion->body), staging / Companion(name))) {
                failed = true;
                break;
            }
            // Read back from the disk, so the test covers the enciphering and the write as well as
            // the answer.
            std::optional<platform::Bytes> stored = DecryptFile(staging / name);
            // Taken before the bytes are moved into OpenMemory, after which they can no longer be
            // hashed.
            const platform::Hash128 hash = stored ? platform::Hash128::Of(*stored) : platform::Hash128{};
            // The tables are read from it later: it must open and read whole now, or the stored
            // bundle stays.
            const std::unique_ptr<platform::Bundle> opened = stored ? platform::Bundle::OpenMemory(std::move(*stored), name) : nullptr;
            if (!opened || !opened->ReadsWhole()) {
                if (++invalid > kInvalidFileRetries) {
                    failed = true;
                    break;
                }
                const std::string alert = kInvalidFileText;
                co_await ConfirmAlert(alert);
                continue;
            }
            // A bundle that opens but has another hash ends the round without an alert or a retry.
            if (!(hash == _manifestHashes[name])) {
                Debug::LogError("The fetched text bundle " + name + " differs from its manifest's hash");
                failed = true;
            }
            break;
        }
        if (failed) break;
    }
    if (!failed)
        for (AssetBundleData* record : _listAssetBundleDatForDownload)
            if (!IsValidAssetBundle(record->assetBundleName)) failed = true;
    if (!failed) failed = !MoveStagedIn(staging);
    fs::remove_all(staging, ec);
    _bDownloadFailed = failed;
    if (failed) {
        Debug::LogError("The text bundles could not be downloaded; the stored ones stay in use");
        // temp.tmp lies beside the staging folder, not in it, so remove_all does not reach it.
        fs::remove(_strLocalPath / "temp.tmp", ec);
    } else {
        CommitManageFile();
    }
}

// The rename needs both paths on one file system, which holds because staging lies inside the
// device folder. After an error the pairs moved so far stay. Their companions carry the new hash,
// so the next start with the same server manifest finds them current and fetches just the rest.
bool AssetBundleTextAssets::MoveStagedIn(const fs::path& staging) {
    // Pair by pair, the bundle before its companion: a pair cut in half by a crash no longer
    // matches its companion's hash and is fetched again.
    for (AssetBundleData* record : _listAssetBundleDatForDownload) {
        for (const std::string& file : {record->assetBundleName, Companion(record->assetBundleName)}) {
            std::error_code ec;
            fs::rename(staging / file, _strLocalPath / file, ec);
            if (ec) {
                Debug::LogError("The text bundle " + file + " cannot be stored: " + ec.message());
                ShowDiskFullAndQuit(ec.message());
                return false;
            }
        }
    }
    return true;
}

// Asks whether both staged files still decipher; hash and content were tested as each pair
// arrived.
bool AssetBundleTextAssets::IsValidAssetBundle(const std::string& strAssetBundleName) {
    const fs::path staging = _strLocalPath / "temp";
    return DecryptFile(staging / strAssetBundleName).has_value() && DecryptFile(staging / Companion(strAssetBundleName)).has_value();
}

// A missing and an undecipherable companion look the same to the caller. Nothing is deleted here,
// since the caller below tries the packaged pair next.
std::optional<std::string> AssetBundleTextAssets::GetManifestStream(const std::string& strAssetBundleName) {
    std::error_code ec;
    const fs::path file = _strLocalPath / Companion(strAssetBundleName);
    if (!fs::exists(file, ec)) return std::nullopt;
    std::optional<platform::Bytes> bytes = DecryptFile(file);
    if (!bytes) return std::nullopt;
    return platform::ToString(*bytes);
}

bool AssetBundleTextAssets::SetAssetBundleNameDictionaryByStream() {
    bool all = true;
    for (const auto& record : _records) {
        std::optional<std::string> text = GetManifestStream(record->assetBundleName);
        // One attempt with the packaged pair. Bundle and companion are replaced together, so the
        // names registered afterwards fit the stored bundle.
        if (!text && RestorePairFromPackage(record->assetBundleName)) text = GetManifestStream(record->assetBundleName);
        if (!text) {
            // Skipped, not fatal: the other bundles' tables still register.
            Debug::LogError("The text bundle " + record->assetBundleName + " has no usable companion text; its assets are not registered");
            all = false;
            continue;
        }
        AddAssetBundleDictionary(*text, record->assetBundleName);
    }
    return all;
}

// Has to follow the check and its download, so that names are registered when the new pairs are in
// place.
void AssetBundleTextAssets::SetList() {
    SetAssetBundleNameDictionary();
    _listAssetBundleDatForDownload.clear();
}

std::shared_ptr<TextAsset> AssetBundleTextAssets::ReadTextAsset(const std::string& strAssetName) {
    // Only plain names: an asset name never reaches outside the tables' folder.
    if (strAssetName.empty() || strAssetName.find_first_of("/\\") != std::string::npos || strAssetName[0] == '.')
        return nullptr;
    const std::string path = std::string(kPlainFolder) + "/" + strAssetName;
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    const bool present = std::filesystem::exists(loader.contentDir() / (path + ".csv"));
    std::optional<std::string> text = present ? loader.LoadText(path) : std::nullopt;
    if (!text) return nullptr;
    handedOut_.insert(strAssetName);
    return std::make_shared<TextAsset>(TextAsset{strAssetName, std::move(*text)});
}

// Names registered from bundles go to the base class. For plain ones there is just the note of the
// hand-out to remove: a table read twice gives true on the first unload and false on the second.
bool AssetBundleTextAssets::UnloadAsset(const std::string& strAssetName) {
    if (_dicAssetBundleName.count(strAssetName)) return AssetBundleLoaderBase::UnloadAsset(strAssetName);
    return handedOut_.erase(strAssetName) > 0;
}

}  // namespace Brimlet
