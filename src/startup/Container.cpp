/*
 * Runs the game from the title screen into the lobby, and tears it down again for a reconnect.
 * Start launches a routine that hands the title screen a click callback; the click shows the
 * notices, and their end destroys the title screen and opens the lobby. From then on initScreen is
 * empty, and that is how focus, pause and quit events tell play from the title phase.
 */
#include "startup/Container.h"

#include "assets/AssetBundleManager.h"
#include "characters/PopupEpisodeMove.h"
#include "episode/StructureEpisode.h"
#include "foundation/JsonManager.h"
#include "foundation/Utility.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUIBlueprint.h"
#include "network/LocalPacketManager.h"
#include "network/NetworkManager.h"
#include "runtime/Application.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/SceneManager.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/RectTransform.h"
#include "services/AppEventManager.h"
#include "services/LocalPushManager.h"
#include "shop/TopGoodsUI.h"
#include "sound/SoundManager.h"
#include "startup/InitScreen.h"
#include "startup/SceneLoader.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "tables/Table_stringtable.h"
#include "ui/CoverManager.h"
#include "ui/HighlightManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/SequenceNotice.h"
#include "ui/ScreenCanvas.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void Container::BrimAwake() {
    // The lookup asks for the current instance at each call, so it follows a reconnect to the new
    // container and gives null while none is registered.
    InterfaceCamera::find = [] { return HasInstance() ? Instance()->uiCamera.Get() : nullptr; };
    // The scene's own objects, built before the container.
    if (!uiCamera) uiCamera = gameObject()->GetComponentInChildren<rt::Camera>(true);
    // The title screen's template leaves its root inactive, so the search has to include inactive
    // children.
    if (!initScreen) initScreen = gameObject()->GetComponentInChildren<InitScreen>(true);
    if (initScreen) initScreen->Show();
}

void Container::Start() {
    // Objects of a scene being built take routines only once it is in place; the routine's
    // first step waits a frame all the same.
    rt::Component::StartRoutine(StartRoutine());
}

void Container::OnDestroy() {
    // The listener holds a bare this, so it must be removed before the container is gone.
    BrimSDK::delegateApplication().Unsubscribe(applicationToken_);
    SingletonForGameObject::OnDestroy();
}

rt::Routine Container::StartRoutine() {
    co_await rt::NextFrame{};
    // On a normal start "Reconnect" is not loaded. After a reconnect it is the active scene,
    // where the services made on first use would go and be unloaded with it: they go to this
    // scene instead.
    rt::SceneManager& scenes = rt::Engine::Current().scenes();
    if (scenes.GetSceneByName(SceneLoader::RECONNECT)) {
        (void)scenes.SetActiveScene(gameObject()->scene());
        (void)scenes.UnloadScene(SceneLoader::RECONNECT);
    }
    // Removing the old listener first keeps the container from being subscribed twice.
    BrimSDK::delegateApplication().Unsubscribe(applicationToken_);
    applicationToken_ = BrimSDK::delegateApplication().Subscribe([this](BrimSDK::E_Application e) { DelegateApplicationFocus(e); });
    if (initScreen) initScreen->StartScreen([self = rt::Handle<Container>(this)] {
        if (self) self->OnClickInitScreenStart();
    });
}

void Container::OnClickInitScreenStart() {
    // Set before ShowBySequence, so a sequence that ends at once still finds its callback.
    SequenceNotice::Instance().onComplete = [self = rt::Handle<Container>(this)] {
        if (self) self->OnSequenceNotice();
    };
    SequenceNotice::Instance().ShowBySequence();
}

void Container::OnSequenceNotice() {
    if (initScreen) rt::Destroy(initScreen->gameObject());
    // Emptied here, whenever the destroyed object itself goes: a focus or pause event from now on
    // counts as play.
    initScreen.Reset();
    Lobby* lobby = Lobby::HasInstance() ? Lobby::Instance() : nullptr;
    // A lobby that is showing a script keeps that view, without the goods bar or HOME being put
    // over it.
    if (lobby && lobby->eView() != Lobby::E_View::SCRIPT) {
        TopGoodsUI::Instance()->Show();
        lobby->SetUIView(Lobby::E_View::HOME);
    }
    if (lobby) lobby->InitShow();
    AppEventManager::INITIAL_LAUNCH_FUNNEL_1("04. First Cutscene Started");
    AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("04. First Cutscene Started");
    AppEventManager::InitialBrimAppEvent(3);
    UserData& user = UserData::Instance();
    // The numbers come from InitScreen::CheckResourceDownload. On a first run with highest episode
    // 6 they are 3 and 6, both tests fail and the move popup fetches episode 6. With highest
    // episode 2 they are 2 and 2, and 2 < 4 leads to the lobby's own popup.
    if (user.enterEpisode < 1 || user.downloadEpisodeAfterEnterEpisode < 4) {
        if (lobby) lobby->ShowInitPopup();
    } else {
        rt::Component::StartRoutine(EpisodeMove());
    }
    user.statistics().SetStarterPackTime();
}

rt::Routine Container::EpisodeMove() {
    const rt::Handle<PopupEpisodeMove> popup = co_await PopupManager::Instance()->Show<PopupEpisodeMove>();
    // Without the popup nothing is downloaded, and currentOngoingTask keeps its value.
    if (!popup) co_return;
    popup->ForceDownload(UserData::Instance().downloadEpisodeAfterEnterEpisode);
    UserData::Instance().currentOngoingTask.Clear();
}

void Container::DelegateApplicationFocus(BrimSDK::E_Application e) {
    // While the title screen exists, a pause or quit saves nothing and schedules no notifications,
    // and a return to the app asks for no token.
    const bool playing = !initScreen;
    switch (e) {
        case BrimSDK::E_Application::FOCUS:
            if (playing) {
                NetworkManager::Instance().AuthToken(nullptr, nullptr);
                UserData::Instance().statistics().SetStarterPackTime();
            }
            // Done in both phases, so notifications scheduled by an earlier run also go when the
            // app comes back during the title screen.
            LocalPushManager::Instance().CancelAllLocalPushNotification();
            break;
        case BrimSDK::E_Application::PAUSE:
        // A pause followed by a quit runs this block twice, so both calls have to bear repetition.
        case BrimSDK::E_Application::QUIT:
            if (playing) {
                UserData::Instance().SaveAllToLocal();
                LocalPushManager::Instance().SendAllLocalPush();
            }
            break;
    }
}

void Container::Reconnect() { rt::Component::StartRoutine(ReconnectRoutine()); }

rt::Routine Container::ReconnectRoutine() {
    // Three frames pass before anything is torn down, so the caller of Reconnect has returned by
    // then.
    for (int i = 0; i < 3; ++i) co_await rt::NextFrame{};
    if (uiCamera) uiCamera->SetEnabled(false);
    // The HasInstance tests keep the teardown from creating a manager only to empty it.
    if (PopupManager::HasInstance()) PopupManager::Instance()->HideAll();
    if (HighlightManager::HasInstance()) HighlightManager::Instance()->UnregistAll();
    if (SoundManager::HasInstance()) SoundManager::Instance()->StopBGM();
    if (AssetBundleManager::HasInstance()) AssetBundleManager::Instance()->UnloadAll();
    // The next title screen sets the user id on these three stores again in OnBrimInitialize.
    LocalPacketManager::Instance().Reset();
    LocalDataManager::Instance().Reset();
    PlayerPrefsManager::Reset();
    NetworkManager::NewInstance();
    JsonManager::NewInstance();
    LocalizationManager::NewInstance();
    if (goContainerBindingList) rt::Destroy(goContainerBindingList.Get());
    // Unloads every scene, this one too: nothing may follow on this routine.
    (void)rt::Engine::Current().scenes().LoadScene(SceneLoader::RECONNECT, rt::LoadSceneMode::Single);
}

void Container::Update() {
    if (rt::Input::GetKeyDown(rt::KeyCode::Escape)) BackKey();
}

// Offers the key from the top layer down, and the first open layer takes it: a popup, the
// blueprint, the task list, and last the question whether to quit. The cover, a running tutorial
// or a lobby without an episode swallows the key.
void Container::BackKey() {
    if (CoverManager::IsShowInHierarchy() || LobbyTutorialManager::isPlaying) return;
    if (!Lobby::HasInstance() || !Lobby::Instance()->currentEpisode()) return;
    Lobby* lobby = Lobby::Instance();
    if (PopupManager::HasInstance()) {
        AbstractPopup* top = PopupManager::Instance()->currentPopup();
        if (top && top->gameObject()->activeInHierarchy()) {
            // A popup that does not accept the key still uses it up, so nothing beneath it closes.
            if (top->isApplyAndroidBackButton()) top->AndroidBackButton();
            return;
        }
    }
    // The key ends here even when the lobby's interface has no blueprint object to close.
    if (lobby->currentEpisode()->activeBlueprint()) {
        if (LobbyUIBlueprint* blueprint = lobby->lobbyUI ? lobby->lobbyUI->GetUI<LobbyUIBlueprint>() : nullptr)
            blueprint->OnClickBlueprintOff();
        return;
    }
    if (lobby->lobbyTasks && lobby->lobbyTasks->IsShowInHierachy()) {
        lobby->SetUIView(Lobby::E_View::HOME);
        return;
    }
    rt::Component::StartRoutine(QuitQuestion());
}

rt::Routine Container::QuitQuestion() {
    const rt::Handle<PopupCommon> box = co_await PopupManager::Instance()->Show<PopupCommon>();
    if (!box) co_return;
    // The id itself is shown while the string table is not loaded.
    std::string text = "130002";
    if (TableManager::HasInstance() && TableManager::Instance()->isLoadComplete())
        text = TableManager::Instance()->GetstringtableRow("130002")->GetLocalString();
    box->TwoButton(text, nullptr, [] { rt::Application::Quit(); });
}

void RegisterContainerTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate("Container", [](rt::Transform* parent) {
        const int uiLayer = rt::Layers::NameToLayer("UI");
        rt::GameObject* root = rt::GameObject::Create("Container", parent);
        rt::GameObject* cameraObject = rt::GameObject::Create("UICamera", root->transform());
        // The mask has a single bit set, so the camera draws the UI layer alone; a layer number of
        // 5 would give 32.
        cameraObject->AddComponent<rt::Camera>()->cullingMask = 1u << uiLayer;
        // The cover has a canvas of its own drawn over the popups, listed before the popups'
        // canvas so the popup registry goes under the latter.
        rt::RectTransform* coverCanvas = rt::RectTransform::Create("CoverCanvas", root->transform());
        AddScreenCanvas(coverCanvas->gameObject(), 100);
        rt::AssetLoader::Current().Instantiate("CoverManager", coverCanvas);
        // The flying effects and the lobby tutorials have a canvas of their own, over the popups
        // and under the cover; it is listed before the popups' canvas as well.
        rt::AssetLoader::Current().Instantiate("EffectManager", root->transform());
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", root->transform());
        AddScreenCanvas(canvas->gameObject(), kPopupsSortingOrder);
        // The goods bar stands over the lobby and the popups pull it in front of themselves.
        rt::AssetLoader::Current().Instantiate("TopGoodsUI", canvas);
        rt::AssetLoader::Current().Instantiate("InitScreen", canvas);
        // Runs once the whole tree stands, because a child added later would not get the layer
        // from this call.
        Utility::SetLayerObjAndChild(root, uiLayer);
        // Added last: BrimAwake searches the children for the camera and the title screen, which
        // must exist by then.
        root->AddComponent<Container>();
        return root;
    });
}

}  // namespace Brimlet
