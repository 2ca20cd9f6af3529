/*
 * Requests a cross-promotion answer, stores its banner and icon in the data directory and hands
 * them out as sprites with a store link. RequestCrossPromotionInfo comes first, as it makes the
 * conditionManager that IsReady consults. A good answer passes through OnRequestFinished to
 * ParseResponseData, which starts the downloads and adds a condition for each way of showing that
 * is switched on. The answer and each kept picture set condition values, and IsReady also wants a
 * verified network. A generation number ties callbacks to the request they belong to.
 */
#include "services/TF_CrossPromotionBase.h"

#include <nlohmann/json.hpp>

#include <system_error>

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "network/IRVManager.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "runtime/Transform.h"
#include "services/CrossPromotion.h"

namespace fs = std::filesystem;

namespace Brimlet {
namespace {

rt::Handle<TF_CrossPromotionBase> g_instance;

// Changes only ASCII a to z, whatever the locale: "ab-1" becomes "AB-1".
std::string Capitals(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Gives false only when the text is not a JSON object. Without a data object it still gives true
// and leaves out.data untouched, so the caller has to test success separately.
bool ReadResponse(const std::string& text, CrosspromotionResponse& out) {
    platform::Json json;
    if (!platform::ParseJson(text, json, "cross-promotion answer") || !json.is_object()) return false;
    out.success = platform::JsonBool(json, "success");
    const auto found = json.find("data");
    if (found == json.end() || !found->is_object()) return true;
    const platform::Json& d = *found;
    CrosspromotionData& data = out.data;
    data.app_id = platform::JsonInt(d, "app_id");
    data.app_nick = platform::JsonString(d, "app_nick");
    data.target_app_id = platform::JsonInt(d, "target_app_id");
    data.show_lobby_icon_on = platform::JsonInt(d, "show_lobby_icon_on");
    data.show_life_zero_on = platform::JsonInt(d, "show_life_zero_on");
    data.show_fail_lobby_on = platform::JsonInt(d, "show_fail_lobby_on");
    data.url = platform::JsonString(d, "url");
    data.banner_image = platform::JsonString(d, "banner_image");
    data.icon_image = platform::JsonString(d, "icon_image");
    return true;
}

std::string ErrorCode(const platform::HttpResponse& response) {
    // A 404 is logged as "404"; with status 0 there is no HTTP code to show, so the client's own
    // error number is used.
    if (response.status != 0) return Format("{0}", response.status);
    return Format("{0}", static_cast<int>(response.error));
}

}  // namespace

TF_CrossPromotionBase& TF_CrossPromotionBase::Instance() {
    // Relies on AddComponent running Awake, which fills g_instance before the next line
    // dereferences it.
    if (!g_instance) rt::GameObject::Create("CrossPromotion")->AddComponent<CrossPromotion>();
    return *g_instance.Get();
}

bool TF_CrossPromotionBase::HasInstance() { return static_cast<bool>(g_instance); }

void TF_CrossPromotionBase::Awake() {
    // The first component to wake stays the instance; a later one returns here without being
    // registered.
    if (g_instance) return;
    g_instance = rt::Handle<TF_CrossPromotionBase>(this);
    rt::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
}

void TF_CrossPromotionBase::OnDestroy() {
    // A duplicate being destroyed must not clear the handle to the registered instance.
    if (g_instance.Get() == this) g_instance.Reset();
}

TF_CrossPromotionBase::~TF_CrossPromotionBase() = default;

platform::HttpClient& TF_CrossPromotionBase::Http() {
    if (!_http) {
        _http = std::make_unique<platform::HttpClient>();
        _http->PollEachFrame(rt::Engine::Current().mainThread());
    }
    return *_http;
}

// Looks at _http directly, since going through Http() would create a client just to ask.
bool TF_CrossPromotionBase::IsBusy() const { return _http && _http->running() > 0; }

fs::path TF_CrossPromotionBase::DataFile(const std::string& fileName) {
    return rt::Engine::Current().config().dataDir / fileName;
}

void TF_CrossPromotionBase::RequestCrossPromotionInfo(const std::string& strUrl, const std::string& strAppKey,
                                                      const std::string& strCommand, const std::string& strPlatform) {
    myAppKey = strAppKey;
    // Conditions met by an earlier answer are dropped here, before the new answer is known.
    conditionManager = std::make_unique<TF_CrossPromotionCondition>();
    // Each callback keeps its own number: when a second request raises it from 1 to 2, the late
    // answer to request 1 is ignored. The handle covers the other case, a component destroyed
    // while waiting.
    const int generation = ++_generation;
    const rt::Handle<TF_CrossPromotionBase> self(this);
    Http().PostForm(strUrl, {{"device", strPlatform}, {"app_key", strAppKey}, {"cmd", strCommand}},
                    [self, generation](const platform::HttpResponse& response) {
                        if (self && self->_generation == generation) self->OnRequestFinished(response);
                    });
}

void TF_CrossPromotionBase::OnRequestFinished(const platform::HttpResponse& response) {
    // On this and the other early returns currentCrossPromotionData keeps the previous answer, if
    // there was one.
    if (!response.ok()) {
        Debug::LogWarning("request error : " + ErrorCode(response));
        return;
    }
    CrosspromotionResponse answer;
    if (!ReadResponse(response.body, answer)) {
        Debug::LogWarning("request error : unreadable answer");
        return;
    }
    if (!answer.success) {
        Debug::Log("recv responseData failed : " + response.body);
        return;
    }
    conditionManager->SetConditionValue(CrossPromotionCondition::IsInitialized);
    currentCrossPromotionData = answer.data;
    ParseResponseData(*currentCrossPromotionData);
}

void TF_CrossPromotionBase::DownloadImage(const std::string& address, const std::string& fileName, int flag) {
    // The old picture stays in place until the new one is known to be a picture.
    const fs::path target = DataFile(fileName);
    // The temporary file lies in the same directory as the target ("a.png" beside
    // "a.png.download"), so the rename needs no move between file systems.
    const fs::path incoming = target.string() + ".download";
    const int generation = _generation;
    const rt::Handle<TF_CrossPromotionBase> self(this);
    Http().Download(address, incoming, nullptr, [self, generation, fileName, flag, target, incoming](const platform::HttpResponse& response) {
        std::error_code ec;
        if (!response.ok()) {
            Debug::LogWarning("cross-promotion picture not downloaded: " + fileName);
            // The error_code form does not throw, even when no partial file was written.
            fs::remove(incoming, ec);
            return;
        }
        rt::TextureStore& textures = rt::Engine::Current().graphics().textures();
        // Loaded only to prove that the file decodes; the texture is released again, and
        // LoadTexture reads the kept file when it is asked for.
        const rt::TextureId decoded = textures.Load(incoming);
        if (!decoded) {
            Debug::LogWarning("cross-promotion picture is no picture: " + fileName);
            fs::remove(incoming, ec);
            return;
        }
        textures.Release(decoded);
        fs::rename(incoming, target, ec);
        if (ec) {
            Debug::LogWarning("cross-promotion picture not kept: " + fileName);
            fs::remove(incoming, ec);
            return;
        }
        // The file is already in place by now; only the cache and the condition need a living
        // component.
        if (!self) return;
        // The file on disk has changed, so the cached sprite goes even when the download belongs
        // to an older request. The condition is set only for the current one, because
        // conditionManager now serves the newer request.
        self->_pictures.erase(fileName);
        if (self->_generation == generation) self->conditionManager->SetConditionValue(flag);
    });
}

// Loads a picture once and then serves it from _pictures until a new download removes the entry.
// Failures are not cached, so a call made before the file arrives gives null and a later one tries
// again.
rt::SpriteRef TF_CrossPromotionBase::LoadTexture(const std::string& fileName) {
    if (const auto kept = _pictures.find(fileName); kept != _pictures.end()) return kept->second;
    std::error_code ec;
    const fs::path file = DataFile(fileName);
    if (!fs::is_regular_file(file, ec)) return nullptr;
    rt::TextureStore& textures = rt::Engine::Current().graphics().textures();
    const rt::TextureId texture = textures.Load(file);
    const rt::TextureInfo* info = texture ? textures.Info(texture) : nullptr;
    if (!info) return nullptr;
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = fileName;
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(info->width), static_cast<float>(info->height)};
    _pictures.emplace(fileName, sprite);
    return sprite;
}

// True means only that an answer is held: outPicture may still be null, so callers have to test
// it. On false outStoreLink is left as it was.
bool TF_CrossPromotionBase::GetCrossPromotionImage(const std::string& fileName, std::string& outStoreLink,
                                                   rt::SpriteRef& outPicture) {
    outPicture = nullptr;
    if (!currentCrossPromotionData) return false;
    outPicture = LoadTexture(fileName);
    // The capitalised key is used three times: url "u?id=5" with key "ab" gives
    // "u?id=5&c=AB&psid=AB&psn=AB".
    outStoreLink = Format("{0}&c={1}&psid={1}&psn={1}", currentCrossPromotionData->url, Capitals(myAppKey));
    if (!outPicture || currentCrossPromotionData->url.empty()) Debug::LogWarning("failed to get Icon texture or url");
    return true;
}

bool TF_CrossPromotionBase::IsReady(CrossPromotionType type) {
    // HasInstance is tested before Instance() is used, so without an IRVManager the result is
    // false.
    return conditionManager->IsReady(type) && IRVManager::HasInstance() &&
           IRVManager::Instance()->currentNetStatus() == platform::NetStatus::NetVerified;
}

bool TF_CrossPromotionBase::UpdateAdditionalConditionValue(CrossPromotionType type, int value) {
    return conditionManager->UpdateAdditionalConditionValue(type, value);
}

// Both pictures are requested whatever the flags say; the flags decide only which conditions are
// added.
void CrossPromotion::ParseResponseData(const CrosspromotionData& data) {
    DownloadImage(data.banner_image, kBannerFile, CrossPromotionCondition::CP_BannerImageReady);
    DownloadImage(data.icon_image, kIconFile, CrossPromotionCondition::CP_IconImageReady);
    // Only the exact value 1 switches a way of showing on; 0 or 2 leaves it out.
    if (data.show_lobby_icon_on == 1) conditionManager->AddCondition(CrossPromotionType::LobbyIcon);
    if (data.show_life_zero_on == 1) conditionManager->AddCondition(CrossPromotionType::LifeZero);
    if (data.show_fail_lobby_on == 1) conditionManager->AddCondition(CrossPromotionType::FailLobby);
}

}  // namespace Brimlet
