// The text family: the bundles that hold the data tables as text assets. A complete copy ships
// in the app package and is seeded to the device once per content version; each start-up then
// compares the device copy with the content server's manifest, fetches changed bundles into a
// staging folder and moves them in only when every one arrived whole. Bundles and companion
// texts are stored enciphered; the family's manifest bundle is stored plain.
//
// Differences from a plain "store what came": the new manifest is stored only after its bundles,
// so a failed download never leaves a manifest that names bundles the device lacks; a stored
// bundle counts as current only when it deciphers to the hash its companion names (a damaged one
// is fetched again, or restored from the package when offline); a bundle whose hash differs from
// the manifest's counts as a failed download; and a bundle without a usable companion is
// restored from the package alone instead of seeding the whole package over newer tables.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "assets/AssetBundleLoaderBase.h"

namespace Brimlet {

class AssetBundleTextAssets : public AssetBundleLoaderBase {
public:
    /// The folder of the content holding the tables plainly, for names no text bundle holds.
    static constexpr const char* kPlainFolder = "tables";
    /// The device-wide preference holding the content version last seeded.
    static constexpr const char* kSeedMarker = "appVersion";
    static constexpr const char* kInvalidFileText = "The File is invalid.\nDownload again";
    /// How often a fetched bundle that does not open is fetched again, each after the player
    /// confirmed the alert; after that the download counts as failed.
    static constexpr int kInvalidFileRetries = 3;

    void Initialize() override;
    /// Seeds when the marker is not the content version, checks, downloads, registers the
    /// asset names, then runs `onComplete`.
    rt::Routine SaveAndCheckAssetBundle(std::function<void()> onComplete);
    rt::Routine CheckVersionAssetBundle() override;
    rt::Routine DownloadAssetBundle() override;

    /// Copies the package copy to the device; false when any file could not be copied.
    bool CopyAllFilesFromStreamAssets();
    /// Copies one package file to the device folder as `strBundleName`. As the seeding calls it,
    /// `bEncrypt` true stores the bytes as read (the manifest bundle) and false enciphers them.
    bool SaveStreamingAssetsToPersistantDataPath(const std::filesystem::path& strAssetBundlePath,
                                                 const std::string& strBundleName, bool bEncrypt);
    void SetList();
    bool SetAssetBundleNameDictionary() { return SetAssetBundleNameDictionaryByStream(); }
    bool SetAssetBundleNameDictionaryByStream();
    /// The deciphered companion text of a stored bundle, or nothing.
    std::optional<std::string> GetManifestStream(const std::string& strAssetBundleName);
    /// Both staged files of the bundle decipher.
    bool IsValidAssetBundle(const std::string& strAssetBundleName);

    bool UnloadAsset(const std::string& strAssetName) override;

    /// The package's copy of the family; the content folder's "TextAssets" unless set before
    /// Initialize.
    std::filesystem::path packagePath;
    /// The device folder; the data folder's "TextAssets" unless set before Initialize.
    std::filesystem::path localPath;
    /// Whether the last check reached the server, and whether its download failed.
    bool workedFromDevice() const { return _bFromDevice; }
    bool downloadFailed() const { return _bDownloadFailed; }

protected:
    std::shared_ptr<TextAsset> ReadTextAsset(const std::string& strAssetName) override;

private:
    bool IsCurrent(const platform::BundleInfo& info, bool fromDevice);
    bool RestorePairFromPackage(const std::string& name);
    bool MoveStagedIn(const std::filesystem::path& staging);

    bool _bFromDevice = false;
    bool _bDownloadFailed = false;
    std::map<std::string, platform::Hash128> _manifestHashes;
    std::set<std::string> handedOut_;
};

}  // namespace Brimlet
