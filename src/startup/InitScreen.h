// The title screen: the game's start-up as a chain of steps, each started from the completion of
// the one before, with a gauge at step/11, a percentage and a loading text, then the start
// button. No step stops the chain on failure: the login goes on offline, the country lookup
// falls back to the device, and only a forced store update holds the player.
//
// A first launch whose login fails keeps a "server save pending" mark, apart from the first
// launch preference (whose other actions must not repeat); the next login that succeeds then
// applies the server's save as the first launch would have. The server's copy wins over what
// an offline first session played: it is the one kept across devices and reinstalls.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace platform {
class HttpClient;
}
namespace rt {
class Animator;
class AssetLoader;
class Button;
class ClipPlayer;
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace Brimlet {

class SaveData;

class InitScreen : public DisplayMonoBehaviour {
public:
    enum class E_Step {
        NONE = 0,
        ANALYTICS_SDK_INITIALIZE = 1,
        BRIMSDK_INITIALIZE = 2,
        CREATE_LOBBY_SOUND = 3,
        CREATE_COMMON_EFFECT = 4,
        ADID_SAVE_TO_LOCAL = 5,
        INITIALIZE_AD = 6,
        AUTH_LOGIN = 7,
        GET_COUNTRY_CODE = 8,
        CHECK_PATCH = 9,
        INIT_EPISODE = 10,
        COMPLETE = 11,
    };
    /// The answer of the country lookup.
    struct CountryCodeData {
        std::string country, countryCode, status;
    };
    static constexpr int kStepCount = 11;
    /// The player preference of the mark kept until a login has brought the server's save.
    static constexpr const char* kServerSavePending = "ssp";

    // ---- settings, given by the app; none of them is logged ----
    static inline std::string geoLookupUrl;
    static inline std::string geoLookupKey;
    static inline std::string crossPromotionUrl;
    /// Whether this run has taken the no-ads entry out of the starter pack.
    static inline bool _bNoAdsRemoved = false;
    /// Called with each step as the gauge reaches it (the headless boot prints them).
    static inline std::function<void(E_Step)> onStep;

    rt::Handle<rt::GameObject> goGauge;
    rt::Handle<rt::Button> buttonStart;
    rt::Handle<rt::Image> imageProgress;
    rt::Handle<rt::Text> textPercentage;
    rt::Handle<rt::Animator> aniInit;
    rt::Handle<rt::ClipPlayer> aniStart;
    rt::Handle<rt::Text> textContent;

    /// Binds the start button.
    void BrimAwake() override;
    /// Begins the sequence; `onClickStart` runs when the start button is pressed.
    void StartScreen(std::function<void()> onClickStart);
    void OnClickStart();
    /// The gauge at `step` / 11, its percentage and loading text; with `bHide` the gauge hides
    /// when its tween ends.
    void SetStep(E_Step step, bool bHide = false);
    E_Step step() const { return eStep; }
    /// Whether the login of this start succeeded.
    bool isOnline() const { return _bOnline; }
    /// The step's member name ("AUTH_LOGIN").
    static const char* GetStepName(E_Step step);

    /// The percentage shown at a step: 0, 9, 18 ... 91, 100.
    static int GetPercent(E_Step step);
    /// The string-table row of the loading text at a step; empty for steps 0 to 2.
    static std::string GetLoadingTextId(E_Step step);
    /// Reads the lookup's answer: its country code on "success", else nothing.
    static std::string ReadCountryCode(const std::string& body);
    /// The server's save holds more progress than the device's: a higher level, then more done
    /// tasks; a tie is not more.
    static bool IsServerSaveAhead(const SaveData& server, const SaveData& local);
    /// Keeps the country in the ad rules.
    static void SetCountryCode(const std::string& code);

    void OnDestroy() override;

private:
    rt::Routine Intro();
    rt::Routine WaitAnalytics(std::shared_ptr<bool> ready);
    void OnBrimInitialize();
    void FirstLaunch();
    void OnCreateLobbySound();
    rt::Routine OnCreateCommonEffect();
    void InitializeAD();
    void AuthLogin();
    /// After a login that replaced the device's records: puts `local` back unless the server's
    /// save is ahead of it.
    static void KeepTheFurtherSave(const SaveData& local);
    rt::Routine CheckMarketUpdate();
    rt::Routine MarketUpdate();
    void GetCountryCode();
    void CheckResourceDownload();
    rt::Routine SetInitEpisode();
    void OnCompleteInitScreen();
    void Funnel(const char* strStep);

    E_Step eStep = E_Step::NONE;
    std::function<void()> onClickStart;
    /// The country lookup's client, made on first use.
    std::unique_ptr<platform::HttpClient> _http;
    /// The first launch's value while a pending server save is being fetched.
    bool _bFirstLaunchBeforeLogin = false;
    bool _bOnline = false;
};

/// The title screen's template "InitScreen": the gauge "Gauge" ("Fill", "TextPercentage"), the
/// loading text "TextContent" and the start button "ButtonStart".
void RegisterInitScreenTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
