// The cross-promotion service's client: asks once per run which app to promote, downloads its
// banner and icon into the data folder under fixed names, and tells the openers whether and
// what to show. Lives across scene loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/render/Sprite.h"
#include "services/TF_CrossPromotionCondition.h"

namespace platform {
class HttpClient;
struct HttpResponse;
}  // namespace platform

namespace Brimlet {

struct CrosspromotionData {
    std::int64_t app_id = 0;
    std::string app_nick;
    std::int64_t target_app_id = 0;
    std::int64_t show_lobby_icon_on = 0;
    std::int64_t show_life_zero_on = 0;
    std::int64_t show_fail_lobby_on = 0;
    std::string url;  ///< the promoted app's store link; query parameters are appended
    std::string banner_image;
    std::string icon_image;
};

struct CrosspromotionResponse {
    bool success = false;
    CrosspromotionData data;
};

class TF_CrossPromotionBase : public rt::Component {
public:
    static constexpr const char* kBannerFile = "crossPromotion_banner.png";
    static constexpr const char* kIconFile = "crossPromotion_icon.png";

    /// The last good answer's data of this run; none before.
    std::optional<CrosspromotionData> currentCrossPromotionData;
    std::unique_ptr<TF_CrossPromotionCondition> conditionManager = std::make_unique<TF_CrossPromotionCondition>();
    std::string myAppKey;

    /// The registered client; without one, a `CrossPromotion` on an object kept across loads.
    static TF_CrossPromotionBase& Instance();
    static bool HasInstance();

    /// The first client registers itself and is kept across scene loads.
    void Awake() override;
    void OnDestroy() override;

    /// Posts the form fields "device", "app_key" and "cmd", in that order, to `strUrl`.
    virtual void RequestCrossPromotionInfo(const std::string& strUrl, const std::string& strAppKey,
                                           const std::string& strCommand, const std::string& strPlatform);
    virtual void ParseResponseData(const CrosspromotionData& data) = 0;

    /// False without this run's answer; else the picture of the data folder's file (none when it
    /// is missing or unreadable) and the store link with the app key appended.
    bool GetCrossPromotionImage(const std::string& fileName, std::string& outStoreLink, rt::SpriteRef& outPicture);
    /// The type's conditions hold and the network is verified.
    bool IsReady(CrossPromotionType type);
    bool UpdateAdditionalConditionValue(CrossPromotionType type, int value);

    /// Fetches the picture and keeps it under `fileName` in the data folder, then sets `flag`.
    void DownloadImage(const std::string& address, const std::string& fileName, int flag);
    /// The picture of the data folder's file; none when it is missing or cannot be decoded.
    rt::SpriteRef LoadTexture(const std::string& fileName);
    void OnRequestFinished(const platform::HttpResponse& response);
    /// The request or a picture download is still on its way.
    bool IsBusy() const;

    ~TF_CrossPromotionBase() override;

private:
    platform::HttpClient& Http();
    static std::filesystem::path DataFile(const std::string& fileName);

    std::unique_ptr<platform::HttpClient> _http;
    /// Each request starts a new one, so an older request's late answers change nothing.
    int _generation = 0;
    /// One texture per picture file, loaded again only after a new download of it.
    std::map<std::string, rt::SpriteRef, std::less<>> _pictures;
};

}  // namespace Brimlet
