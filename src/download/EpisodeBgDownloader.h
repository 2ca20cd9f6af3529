// The pictures of the finished houses on the episode-move cards. They are not part of any
// bundle: each is fetched as a PNG from the content server on first need, stored in a device
// folder named after the pictures' version (DOWNLOAD_VER) and decoded into a texture that the
// downloader keeps while it lives.
//
// Differs from asking again on every poll: while a picture's request is in flight, a poll for it
// waits for that request instead of starting another one.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "runtime/render/Texture.h"

namespace platform {
class HttpClient;
}
namespace rt {
class TextureStore;
}

namespace Brimlet {

class EpisodeBgDownloader {
public:
    static constexpr const char* kFolder = "EpisodeMoveBg";

    /// Takes the running engine's texture store and its own HTTP client polled by the engine.
    EpisodeBgDownloader();
    /// Releases the textures it decoded; a request still running is abandoned.
    ~EpisodeBgDownloader();
    EpisodeBgDownloader(const EpisodeBgDownloader&) = delete;
    EpisodeBgDownloader& operator=(const EpisodeBgDownloader&) = delete;

    /// Keeps the device folder in step with DOWNLOAD_VER: an older version's folder is deleted.
    void Check();
    /// True with the texture of episode `nIndex` when it is in memory or on the device; else
    /// starts its download (unless one runs) and answers false.
    bool TryGetTexture(int nIndex, rt::TextureId& texture);
    /// Fetches one picture, stores it and decodes it; a failure is silent (the next poll retries).
    void DownloadScreenShot(int nIndex);
    /// Decodes a stored picture and keeps it, unless episode `nIndex` already has a texture.
    void LoadImage(const std::filesystem::path& strFilePath, int nIndex);

    bool IsDownloading(int nIndex) const { return _downloading.count(nIndex) != 0; }

    /// "UI_ep_007_cont.png" for episode 7.
    static std::string GetFileName(int nIndex);
    /// The data folder's "EpisodeMoveBg/<version>".
    static std::filesystem::path GetLocalPath(int nVersion);
    static std::filesystem::path GetFileFullPath(int nVersion, int nIndex);
    /// The picture's address on the content server.
    static std::string GetServerUrl(int nVersion, int nIndex);

private:
    rt::TextureStore& _textures;
    std::unique_ptr<platform::HttpClient> _http;
    std::map<int, rt::TextureId> _dicTexture;
    std::set<int> _downloading;
};

}  // namespace Brimlet
