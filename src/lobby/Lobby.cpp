/*
 * Runs the lobby scene: which interface layers are visible, which house stands in it, and the move
 * from one episode to another. MoveEpisode starts a routine that covers the screen, awaits
 * SetEpisode and uncovers it again; SetEpisode loads the new house first and releases the old one
 * only when the new one is usable. The view flags given to SetUIView decide which layers are
 * shown. BrimAwake must run before the rest, since it finds the interface objects, creates the
 * sequence checker and installs the hooks other classes call.
 */
#include "lobby/Lobby.h"

#include <cmath>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/TextAsset.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterManager.h"
#include "characters/PopupEpisodeMove.h"
#include "characters/ScriptUI.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "episode/TaskInstalledPinContainer.h"
#include "lobby/EpisodeHouse.h"
#include "lobby/LobbySequenceChecker.h"
#include "lobby/NewTaskAlarm.h"
#include "lobby/LobbyUIPlace.h"
#include "lobby/SkipUI.h"
#include "runtime/Engine.h"
#include "runtime/Time.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Canvas.h"
#include "shop/LobbyUIStarterPack.h"
#include "shop/PopupStarterPack.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"
#include "ui/ScreenCanvas.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CaptureBlurredBG.h"
#include "ui/CoverManager.h"
#include "ui/EffectRemoveTask.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// "Download failed. Please try again.": a move whose house could not be set up.
constexpr const char* kMoveFailedTextId = "6";

// Asked after waits in the move routine: once the engine is gone or quitting, the routine ends
// without touching the managers.
bool IsPlaying() {
    rt::Engine* engine = rt::Engine::TryCurrent();
    return engine && !engine->quitRequested();
}

void ShowLayer(DisplayMonoBehaviour* layer, bool bShow) {
    if (!layer) return;
    if (bShow) layer->Show();
    else layer->Hide();
}

// Under the container the interface canvas hangs from the interface camera, outside the lobby's
// root: the root's active flag no longer reaches it, so it follows the root's shown state here.
void FollowRoot(rt::Canvas* canvas, const rt::Transform* root, bool bShow) {
    // A canvas still below the root is left alone, because the root's active flag already reaches
    // it.
    if (!canvas || canvas->transform()->IsChildOf(root)) return;
    canvas->gameObject()->SetActive(bShow);
}

}  // namespace

Lobby::Lobby() = default;
// Defined where LobbySequenceChecker is a complete type, which destroying it through a unique_ptr
// requires.
Lobby::~Lobby() = default;

void Lobby::BrimAwake() {
    SceneBase::BrimAwake();
    // These hooks are static and can be called when no lobby exists, so each looks the lobby up at
    // the time of the call instead of capturing this.
    CaptureBlurredBG::targets.hide = [] {
        if (!HasInstance()) return;
        Lobby* lobby = Instance();
        if (lobby->lobbyUI)
            if (LobbyUIPlace* place = lobby->lobbyUI->GetUI<LobbyUIPlace>()) place->Select(LobbyUIPlace::E_Type::MAIN);
        if (CharacterManager* character = LobbyCharacter()) character->Hide();
        lobby->gameObject()->SetActive(false);
    };
    CaptureBlurredBG::targets.restore = [] {
        if (CharacterManager* character = LobbyCharacter()) character->Show();
        if (HasInstance()) Instance()->gameObject()->SetActive(true);
    };
    EffectRemoveTask::placeOverHouse = [](rt::RectTransform& rect, rt::RectTransform& canvas, rt::Vec3 vecWorld) {
        StructureEpisode* episode = HasInstance() ? Instance()->currentEpisode() : nullptr;
        // False tells the caller that there was no house camera to project with and the rect was
        // left as it was.
        if (!episode || !episode->episodeCamera) return false;
        StructureEpisode::WorldToScreenLocalPosition(rect, canvas, *episode->episodeCamera, vecWorld);
        return true;
    };
    // The scene's own objects, built before the root.
    if (!lobbyUI) lobbyUI = gameObject()->GetComponentInChildren<LobbyUI>(true);
    // A field that is already set is kept; the search only fills the empty ones.
    if (!skipUI) skipUI = gameObject()->GetComponentInChildren<SkipUI>(true);
    if (!scriptUI) scriptUI = gameObject()->GetComponentInChildren<ScriptUI>(true);
    if (!newTaskAlarm) newTaskAlarm = gameObject()->GetComponentInChildren<NewTaskAlarm>(true);
    if (!canvasLobbyUI) canvasLobbyUI = gameObject()->GetComponentInChildren<rt::Canvas>(true);
    if (canvasLobbyUI) {
        if (rt::Camera* camera = InterfaceCamera::Get()) {
            canvasLobbyUI->worldCamera = camera;
            // This takes the canvas out of the lobby's own children. The searches above have to
            // come first, because objects below the canvas could not be found from here
            // afterwards.
            canvasLobbyUI->transform()->SetParent(camera->transform(), false);
        }
    }
    _lobbySequenceChecker = std::make_unique<LobbySequenceChecker>();
    SceneTransitionManagerRenew::lobbyRoot = []() -> ISceneTransition* { return Lobby::HasInstance() ? Lobby::Instance() : nullptr; };
}

// Switches the layers to match view. While the lobby is hidden the call is dropped entirely:
// _eView keeps its old value and nothing is remembered for the next Show.
void Lobby::SetUIView(E_View view) {
    if (!IsShow()) return;
    _eView = view;
    if (HasView(view, E_View::HOME)) {
        if (lobbyUI) lobbyUI->Show();
        TopGoodsUI::Instance()->AppearToLobby();
    } else {
        if (lobbyUI) lobbyUI->Hide();
        TopGoodsUI::Instance()->Disappear();
    }
    ShowLayer(lobbyTasks.Get(), HasView(view, E_View::TASK_UI));
    ShowLayer(scriptUI.Get(), HasView(view, E_View::SCRIPT));
    ShowLayer(choiceTaskUI.Get(), HasView(view, E_View::CHOICE));
    ShowLayer(skipUI.Get(), HasView(view, E_View::SKIP));

    if (!_currentEpisode) return;
    // An exact comparison, unlike the flag tests above. HOME combined with another flag still
    // shows the lobby interface, but the pins appear for HOME alone.
    if (view == E_View::HOME) {
        LobbyUIPlace* place = lobbyUI ? lobbyUI->GetUI<LobbyUIPlace>() : nullptr;
        // When the place does not allow pins, they are left as they are rather than hidden.
        if (place && place->isAvailableShowPin()) ShowInstalledPins(_currentEpisode.Get(), true);
    } else {
        ShowInstalledPins(_currentEpisode.Get(), false);
    }
}

CharacterManager* LobbyCharacter() { return CharacterManager::HasInstance() ? CharacterManager::Instance() : nullptr; }

// Takes the state as an int and casts it back to CharacterAnimation::E_State. Without a character
// or its animation the call does nothing.
void PlayLobbyCharacter(int state) {
    if (CharacterManager* character = LobbyCharacter(); character && character->charAnimation)
        character->charAnimation->Play(static_cast<CharacterAnimation::E_State>(state), true);
}

void ShowInstalledPins(StructureEpisode* episode, bool bShow) {
    if (!episode || !episode->pinContainer) return;
    if (bShow) episode->pinContainer->Show();
    else episode->pinContainer->Hide();
}

void Lobby::Show() {
    SceneBase::Show();
    // The canvas is activated before the interface below it is told to select its main place.
    FollowRoot(canvasLobbyUI.Get(), transform(), true);
    if (_currentEpisode) _currentEpisode->Show();
    if (lobbyUI)
        if (LobbyUIPlace* place = lobbyUI->GetUI<LobbyUIPlace>()) place->Select(LobbyUIPlace::E_Type::MAIN);
    SoundManager::Instance()->lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    SoundManager::Instance()->game().bgm().Stop();
}

void Lobby::Hide() {
    SceneBase::Hide();
    // Hidden at once, not with an animation, as the canvas is switched off a few lines later.
    if (lobbyUI) lobbyUI->HideImmediately();
    if (_currentEpisode) _currentEpisode->Hide();
    FollowRoot(canvasLobbyUI.Get(), transform(), false);
}

void Lobby::OnSceneReady() {
    Show();
    if (UserData::Instance().statistics().IsClearedLastPlay()) PlayLobbyCharacter(static_cast<int>(CharacterAnimation::E_State::HAND_UP));
}

void Lobby::StartScene() {
    if (CaptureBlurredBG* blurred = CaptureBlurredBG::Instance()) blurred->HideBluredBG();
    TopGoodsUI::Instance()->AppearToLobby();
    if (lobbyUI) lobbyUI->Show();
    // Uses the checker that BrimAwake created, and comes last so that its steps start with the
    // lobby interface already shown.
    _lobbySequenceChecker->Check();
}

void Lobby::EndScene() { Hide(); }

void Lobby::InitShow() {
    Show();
    if (CharacterManager* character = LobbyCharacter(); character && character->charAnimation) {
        const CharacterAnimation::E_State state = character->charAnimation->eState();
        // Clapping replaces only an absent or idle animation, so a HAND_UP started by OnSceneReady
        // is not cut short.
        if (state == CharacterAnimation::E_State::NONE || state == CharacterAnimation::E_State::IDLE)
            character->charAnimation->Play(CharacterAnimation::E_State::CLAPPING, true);
    }
    // The running check keeps repeated calls from starting a second timer. The routine is hosted
    // by BrimSDK and not by the lobby, so it does not depend on this object.
    if (PopupStarterPack::IsAvailablePermanent() && !_starterPackTimer.IsRunning())
        _starterPackTimer = BrimSDK::Instance()->StartRoutine(StarterPackTimer());
}

rt::Routine Lobby::StarterPackTimer() {
    for (;;) {
        UserData::Instance().statistics().SetStarterPackTime();
        // Looked up anew on each turn, because the lobby may be gone or replaced between two
        // seconds.
        if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI)
            if (LobbyUIStarterPack* button = Lobby::Instance()->lobbyUI->GetUI<LobbyUIStarterPack>()) button->CheckValid();
        co_await rt::WaitForSeconds{1};
    }
}

void Lobby::ShowInitPopup() {
    StatisticsData& statistics = UserData::Instance().statistics();
    if (!PopupStarterPack::IsAvailable() || statistics.isShowStarterPackToday()) return;
    // Marked before the popup is shown, so a second call on the same day returns above.
    statistics.SawStarterPackToday();
    PopupStarterPack::InitializeAndShow(nullptr);
}

// Puts the house of an episode in place and sets up its tasks. Episodes 1 to 3 come from the asset
// loader; from 4 on the bundle is downloaded if needed and its text is built into a house. Any
// failure up to the release of the old house leaves the current episode untouched.
rt::Task<bool> Lobby::SetEpisode(int episode) {
    // The lobby can be destroyed while this is suspended. The handle is tested after each loading
    // wait, before a member is used again; after the last wait no member is touched.
    const rt::Handle<Lobby> self(this);
    UserData& user = UserData::Instance();
    // The episode that already stands is not loaded again, and its tasks are not set up again.
    if (_currentEpisode && user.episode == episode) co_return true;
    if (episode < 1) {
        Debug::LogError(Format("Lobby: there is no episode {0}", episode));
        co_return false;
    }
    const std::string name = StructureEpisode::GetEpisodeToString(episode);
    rt::GameObject* house = nullptr;
    bool fromBundle = false;
    if (episode > kContentHouseEpisodes) {
        const bool downloaded = co_await CheckAssetBundle(episode);
        if (!downloaded || !self) co_return false;
        AssetBundleResourceAssets* bundles = AssetBundleManager::Instance()->resourceAssets();
        const std::shared_ptr<TextAsset> text = bundles ? bundles->GetAssetFromAssetBundle<TextAsset>(name, true, true) : nullptr;
        if (text) house = BuildEpisodeHouse(name, text->text, nullptr);
        fromBundle = true;
    } else {
        const rt::Handle<rt::GameObject> loaded = co_await rt::AssetLoader::Current().InstantiateAsync(name);
        if (!self) co_return false;
        house = loaded.Get();
    }
    // Testing for the object is not enough: the template of a shipped house returns an empty
    // object when its file is unusable, and only the missing component gives that away.
    StructureEpisode* structure = house ? house->GetComponent<StructureEpisode>() : nullptr;
    if (!structure) {
        Debug::LogError(Format("Lobby: the house {0} could not be loaded", name));
        if (house) rt::Destroy(house);
        co_return false;
    }
    // The old house goes only now that the new one stands, so a failed move keeps the lobby
    // whole. The bundles stay loaded when the new house came from one.
    ReleaseEpisode(!fromBundle);
    // These three are written after the release because ReleaseEpisode still reads the old house,
    // its origin and its episode number from them.
    _currentEpisode = structure;
    _bFromBundle = fromBundle;
    user.episode = episode;
    const bool ready = co_await structure->SetInitTasks(episode);
    // A failure at this point differs from the earlier ones: the new house is already in place and
    // user.episode already names it.
    if (!ready) Debug::LogError(Format("Lobby: the episode {0} could not be set up", episode));
    co_return ready;
}

// Gives true at once when nothing has to be downloaded; otherwise it waits for the download and
// passes its result on.
rt::Task<bool> Lobby::CheckAssetBundle(int episode) {
    AssetBundleManager* manager = AssetBundleManager::Instance();
    if (!manager->IsNeedToDownload(episode)) co_return true;
    // Bridges the callback to co_await: the lambda keeps a copy of the source, and setting its
    // result resumes this function.
    rt::TaskSource<bool> done;
    manager->DownloadEpisode(episode, AssetBundleManager::E_Type::NEW_EPISODE_FORCE, "",
                             [done](bool bSuccess) mutable { done.SetResult(bSuccess); });
    const bool success = co_await done.GetTask();
    if (!success) Debug::LogError(Format("Lobby: the download of episode {0} failed", episode));
    co_return success;
}

void Lobby::ReleaseEpisode(bool bUnloadBundles) {
    if (!_currentEpisode) return;
    rt::GameObject* house = _currentEpisode->gameObject();
    // A house is given back the way it came. Going from episode 5 to 6 keeps the bundles, from 5
    // to 2 unloads them, and from 2 to 5 returns the old house to the asset loader.
    if (_bFromBundle) {
        if (bUnloadBundles && AssetBundleManager::HasInstance())
            if (AssetBundleResourceAssets* bundles = AssetBundleManager::Instance()->resourceAssets()) bundles->UnloadAllAssetBundle(true);
        rt::Destroy(house);
        // user.episode still names the old episode here, since SetEpisode changes it after this
        // call.
        if (CharacterManager* character = LobbyCharacter()) character->ReleaseClothesInstance(UserData::Instance().episode);
    } else {
        rt::AssetLoader::Current().Release(house);
    }
    _currentEpisode.Reset();
}

void Lobby::OnlyInterior() {
    SetUIView(E_View::NONE);
    if (_currentEpisode)
        if (CharacterManager* character = LobbyCharacter()) character->Hide();
}

void Lobby::MoveEpisode(int episode) { StartRoutine(MoveEpisodeRoutine(episode)); }

// The cover goes up first and comes down last, so the player does not see the house change. Both
// the failed and the successful path lower the overlay and the cover themselves.
rt::Routine Lobby::MoveEpisodeRoutine(int episode) {
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::MOVE_EPISODE_BUTTON, false);
    PopupManager::Instance()->Hide<PopupEpisodeMove>();
    SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_MOVE_EPISODE, true);
    // Real time, so a changed game time scale affects neither this measurement nor the waits
    // below.
    const float start = rt::Time::realtimeSinceStartup();

    const bool loaded = co_await SetEpisode(episode);
    if (!IsPlaying()) co_return;
    if (!loaded) {
        // The player must not be left under the cover with the overlay up: back to the lobby
        // as it is, with the failure told, and coins paid for a task that did not complete
        // given back now rather than at the next start.
        UserData& user = UserData::Instance();
        if (user.commonData().consumedCoin() > 0) {
            // Restored first, then announced, then saved, so that the observers and the saved data
            // both see the returned coins.
            user.commonData().RestoreConsumed();
            ObserverManager::Instance().coin().Notify();
            user.SaveAllToLocal();
        }
        SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_MOVE_EPISODE, false);
        CoverManager::Instance()->Hide(CoverManager::E_Type::MOVE_EPISODE_BUTTON);
        if (const rt::Handle<PopupCommon> box = co_await PopupManager::Instance()->Show<PopupCommon>())
            box->OneButtonWithStringtable(kMoveFailedTextId);
        co_return;
    }
    const float elapsedMs = (rt::Time::realtimeSinceStartup() - start) * 1000.0f;
    // Keeps the overlay up for at least kMoveOverlayMs. If that were 1000, a load of 400 ms would
    // wait another 600, and a load of 1500 ms would not wait at all.
    if (elapsedMs < static_cast<float>(kMoveOverlayMs)) {
        const int restMs = static_cast<int>(std::lround(static_cast<float>(kMoveOverlayMs) - elapsedMs));
        co_await rt::WaitForSecondsRealtime{static_cast<float>(restMs) / 1000.0f};
        if (!IsPlaying()) co_return;
    }
    SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_MOVE_EPISODE, false);
    // A finished episode is shown as a bare interior, without character or interface layers; an
    // unfinished one gets its character back and keeps the current view.
    const bool done = UserData::Instance().taskData().IsDoneEpisode(episode);
    if (CharacterManager* character = LobbyCharacter()) {
        if (done) character->Hide();
        else character->Show();
    }
    if (done) SetUIView(E_View::NONE);

    // The cover outlasts the overlay by this time, so the overlay can go away behind it.
    co_await rt::WaitForSecondsRealtime{static_cast<float>(kMoveCoverMs) / 1000.0f};
    if (!IsPlaying()) co_return;
    CoverManager::Instance()->Hide(CoverManager::E_Type::MOVE_EPISODE_BUTTON);
    if (done) {
        SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_WHITE_BG, true);
        SceneTransitionManagerRenew::Instance()->ChangeScene(SceneType::E_WHITE_BG, false);
        // Leaves just the skip layer over the house, and is set before the completion effect
        // starts so that the layer is there from its beginning.
        SetUIView(E_View::SKIP);
        if (_currentEpisode) _currentEpisode->ShowCompleteEpisodeEffect(false);
    }
}

}  // namespace Brimlet
