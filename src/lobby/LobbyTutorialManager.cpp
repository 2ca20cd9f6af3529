#include "lobby/LobbyTutorialManager.h"

#include <optional>
#include <utility>

#include "characters/ScriptUI.h"
#include "characters/UiParts.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskScrollItem.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "lobby/LobbyTaskScrollList.h"
#include "lobby/LobbyTasks.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/LobbyUILevelBall.h"
#include "puzzle/scene/PopupGameStart.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "services/AppEventManager.h"
#include "ui/CoverManager.h"
#include "ui/EffectManager.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Where the template waits, off screen, until it has loaded.
constexpr rt::Vec3 kLoadingPlace{10000, 10000, 10000};

LobbyUI* LobbyInterface() {
    return Lobby::HasInstance() && Lobby::Instance()->lobbyUI ? Lobby::Instance()->lobbyUI.Get() : nullptr;
}

// Where the tutorials stand: on the effect manager's canvas, which lasts the whole run and is
// drawn over the lobby and its popups.
rt::Transform* TutorialParent() {
    EffectManager* effects = EffectManager::HasInstance() ? EffectManager::Instance() : nullptr;
    return effects ? effects->rtCanvas.Get() : nullptr;
}

}  // namespace

// ---- items ---------------------------------------------------------------------------------

void LobbyTutorialItemBase::BrimAwake() {
    TransformMonoBehaviour::BrimAwake();
    if (!button)
        if (rt::Transform* t = transform()->Find("Hand")) button = t->gameObject()->GetComponent<rt::Button>();
    if (!goMask)
        if (rt::Transform* t = transform()->Find("Mask")) goMask = t->gameObject();
    const rt::Handle<LobbyTutorialItemBase> self(this);
    if (button) button->onClick.Subscribe([self] {
        if (self) self->OnClickButton();
    });
}

void LobbyTutorialItemBase::Execute(rt::Vec3 position) {
    Show();
    if (position != LobbyTutorialManager::kNoPosition) cachedTransform()->SetPosition(position);
    if (goMask) goMask->SetActive(true);
}

void LobbyTutorialItemBase::Hide() {
    DisplayMonoBehaviour::Hide();
    if (goMask) goMask->SetActive(false);
}

void LobbyTutorialItemBase::OnClickButton() {
    if (ScriptUI* script = ScriptUI::Lobby()) script->Hide();
    Hide();
    if (delegateHide) delegateHide();
}

void LobbyTutorialTaskUIClick::Execute(rt::Vec3 position) {
    LobbyTutorialItemBase::Execute(position);
    AppEventManager::INITIAL_LAUNCH_FUNNEL_1("06. Lobby Tutorial Started");
    AppEventManager::INITIAL_LAUNCH_FUNNEL_OBJ_1("06. Lobby Tutorial Started");
    AppEventManager::InitialBrimAppEvent(5);
}

void LobbyTutorialTaskUIClick::OnClickButton() {
    LobbyTutorialItemBase::OnClickButton();
    AppEventManager::LOBBY_BUTTON_CLICKED("Tutorial-Task");
    if (LobbyUI* ui = LobbyInterface())
        if (LobbyUITasks* tasks = ui->GetUI<LobbyUITasks>()) tasks->ForTutorial();
}

void LobbyTutorialTaskClick::OnClickButton() {
    LobbyTutorialItemBase::OnClickButton();
    if (!Lobby::HasInstance()) return;
    auto* tasks = dynamic_cast<LobbyTasks*>(Lobby::Instance()->lobbyTasks.Get());
    if (!tasks || !tasks->lobbyTaskScrollList) return;
    const auto& cards = tasks->lobbyTaskScrollList->scrollItemList();
    // Without a card the hand only goes.
    if (cards.empty() || !cards.front() || !cards.front()->normal) return;
    cards.front()->normal->OnClickCoinTutorial();
}

void LobbyTutorialLevelBall::OnClickButton() {
    LobbyTutorialItemBase::OnClickButton();
    if (LobbyUI* ui = LobbyInterface())
        if (LobbyUILevelBall* level = ui->GetUI<LobbyUILevelBall>()) level->ForTutorial();
    AppEventManager::LOBBY_BUTTON_CLICKED("Tutorial-Level Start");
}

void LobbyTutorialGameStart::OnClickButton() {
    LobbyTutorialItemBase::OnClickButton();
    // The popup is the one on screen: taken from the registry, not shown again.
    PopupManager::Instance()->Get<PopupGameStart>().Then([](rt::Handle<PopupGameStart> popup) {
        if (popup) popup->ForTutorial();
    });
}

// ---- manager -------------------------------------------------------------------------------

void LobbyTutorialManager::Awake() {
    const auto find = [this](const char* path) -> rt::GameObject* {
        rt::Transform* t = transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    };
    goBlackBg = find("BlackBg");
    goScriptBox = find("ScriptBox");
    if (rt::GameObject* go = find("ScriptBox/Desc")) textDesc = go->GetComponent<rt::Text>();
    if (rt::GameObject* go = find("ScriptBox/Name")) textName = go->GetComponent<rt::Text>();
    arrItem.clear();
    if (rt::Transform* items = transform()->Find("Items"))
        for (rt::Transform* item : items->children()) arrItem.emplace_back(item->gameObject()->GetComponent<LobbyTutorialItemBase>());
    const rt::Handle<LobbyTutorialManager> self(this);
    for (const rt::Handle<LobbyTutorialItemBase>& item : arrItem)
        if (item) item->delegateHide = [self] {
            if (self) self->HideBlockBg();
        };
}

void LobbyTutorialManager::OnDestroy() {
    if (manager.Get() == this) isPlaying = false;
}

bool LobbyTutorialManager::IsAvailable(E_Type type) {
    const CommonData& common = UserData::Instance().commonData();
    if (common.level > 1) return false;
    return common.IsAvailableTutorial(static_cast<int>(type));
}

bool LobbyTutorialManager::CheckAndExecute(E_Type type, std::optional<rt::Vec3> at) {
    if (!IsAvailable(type)) return false;
    const rt::Vec3 position = at.value_or(kNoPosition);
    if (manager) {
        manager->ExecuteTutorial(type, position);
        return true;
    }
    // A request while the manager loads waits for its next chance.
    return IsLoading() || Load(type, position);
}

bool LobbyTutorialManager::Load(E_Type type, rt::Vec3 position) {
    rt::AssetLoader& assets = rt::AssetLoader::Current();
    if (!assets.HasTemplate(kTemplate)) {
        Debug::LogError(Format("LobbyTutorialManager: no template \"{0}\"; no tutorial is shown", kTemplate));
        return false;
    }
    rt::Transform* parent = TutorialParent();
    if (!parent) {
        Debug::LogError("LobbyTutorialManager: no canvas to show the tutorial on");
        return false;
    }
    _pending = Request{type, position};
    _loadParent = parent;
    CoverManager::Instance()->ShowImmediately(CoverManager::E_Type::TUTORIAL, false);
    assets.InstantiateAsync(kTemplate, parent).Then([](rt::Handle<rt::GameObject> go) {
        const std::optional<Request> request = std::exchange(_pending, std::nullopt);
        _loadParent.Reset();
        if (CoverManager::HasInstance()) CoverManager::Instance()->Hide(CoverManager::E_Type::TUTORIAL);
        LobbyTutorialManager* loaded = go ? go->GetComponent<LobbyTutorialManager>() : nullptr;
        if (!loaded) {
            Debug::LogError("LobbyTutorialManager: the template did not load; no tutorial is shown");
            if (go) rt::AssetLoader::Current().Release(go.Get());
            return;
        }
        go->transform()->SetLocalPosition({0, 0, 0});
        go->transform()->SetLocalRotation(rt::Quat{});
        manager = loaded;
        if (request) loaded->ExecuteTutorial(request->type, request->position);
    });
    return true;
}

void LobbyTutorialManager::ExecuteTutorial(E_Type type, rt::Vec3 position) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(arrItem.size()) || !arrItem[index]) {
        Debug::LogError(Format("LobbyTutorialManager: no item for tutorial {0}", index));
        return;
    }
    // Over whatever opened since the manager was made (the level-start popup).
    transform()->SetAsLastSibling();
    for (const rt::Handle<LobbyTutorialItemBase>& item : arrItem)
        if (item) item->Hide();
    if (goBlackBg) goBlackBg->SetActive(true);
    LobbyTutorialItemBase& item = *arrItem[index];
    item.Execute(position);
    if (goScriptBox) goScriptBox->SetActive(item.IsExistScript());
    if (item.IsExistScript() && textDesc) textDesc->SetText(LocalString(item.stringtableId));
    // Watched once shown, pressed or not: written now, so a run that ends here does not show it
    // again.
    CommonData& common = UserData::Instance().commonData();
    common.SetTutorialWatched(index);
    common.Save();
    if (textName) textName->SetText(common.userName);
    isPlaying = true;
}

void LobbyTutorialManager::HideBlockBg() {
    if (goBlackBg) goBlackBg->SetActive(false);
    if (goScriptBox) goScriptBox->SetActive(false);
    isPlaying = false;
}

// ---- template ------------------------------------------------------------------------------

namespace {

rt::RectTransform* Stretch(const char* name, rt::Transform* parent) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// A hand with its highlight, placed for a control anchored at `anchor` + `at` on the lobby's
// interface, hidden. The hand stands at `handAt` from the control's middle; by default below it
// and towards the middle of the screen, so a control at the edge keeps its hand on the screen.
template <class T>
void Item(rt::Transform* items, const char* name, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 maskSize, const char* stringId,
          std::optional<rt::Vec2> handPlace = std::nullopt) {
    rt::RectTransform* root = ui_parts::MakeRect(name, items, {0, 0}, at);
    root->SetAnchors(anchor, anchor);
    rt::Image* frame = ui_parts::MakeImage("Mask", root, maskSize, {0, 0}, rt::Color::White());
    frame->sprite = rt::AssetLoader::Current().LoadSprite("lobby_tutorial_ring");
    frame->type = rt::Image::Type::Sliced;
    frame->raycastTarget = false;
    const rt::Vec2 handAt = handPlace.value_or(rt::Vec2{anchor.x > 0.5f ? -60.0f : 60.0f, -60});
    rt::Image* hand = ui_parts::MakeImage("Hand", root, {150, 150}, handAt, rt::Color::White());
    hand->sprite = rt::AssetLoader::Current().LoadSprite("lobby_tutorial_hand");
    hand->gameObject()->AddComponent<rt::Button>();
    // The player taps the control the ring shows as well as the hand: a clear part of the hand's
    // button lies over the ring.
    ui_parts::MakeImage("Target", hand->transform(), maskSize, {-handAt.x, -handAt.y}, rt::Color::Clear());
    root->gameObject()->AddComponent<T>()->stringtableId = stringId;
    root->gameObject()->SetActive(false);
}

}  // namespace

void RegisterLobbyTutorialTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate(LobbyTutorialManager::kTemplate, [](rt::Transform* parent) {
        rt::RectTransform* root = Stretch(LobbyTutorialManager::kTemplate, parent);
        root->SetLocalPosition(kLoadingPlace);
        root->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        rt::RectTransform* black = Stretch("BlackBg", root);
        // Takes every touch but the hand's.
        black->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0.6f};
        black->gameObject()->SetActive(false);
        // High enough to leave the task list's cards and the lobby's buttons below it in view.
        rt::Image* box = ui_parts::MakeImage("ScriptBox", root, {900, 300}, {0, 430}, rt::Color::White());
        box->sprite = rt::AssetLoader::Current().LoadSprite("talk_bg_default");
        box->raycastTarget = false;
        const rt::Color ink{0.25f, 0.2f, 0.15f, 1};
        ui_parts::MakeText("Name", box->transform(), {260, 60}, {-300, 110}, 40, ink);
        ui_parts::MakeText("Desc", box->transform(), {840, 200}, {0, -20}, 44, ink);
        box->gameObject()->SetActive(false);
        rt::RectTransform* items = Stretch("Items", root);
        // In E_Type order; the task-list and level buttons' places on the lobby interface.
        Item<LobbyTutorialTaskUIClick>(items, "TaskUIClick", {1, 0}, {-120, 330}, {200, 200}, "380101");
        // Beside the card's coin button, clear of the task's picture, name and price.
        Item<LobbyTutorialTaskClick>(items, "TaskClick", {0.5f, 0.5f}, {0, 0}, {360, 480}, "380102", rt::Vec2{150, -230});
        Item<LobbyTutorialLevelBall>(items, "LevelBall", {0.5f, 0}, {0, 330}, {320, 320}, "380103");
        Item<LobbyTutorialGameStart>(items, "GameStart", {0.5f, 0.5f}, {0, 0}, {380, 150}, "");
        root->gameObject()->AddComponent<LobbyTutorialManager>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
