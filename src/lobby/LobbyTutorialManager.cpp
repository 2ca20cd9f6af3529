#include "lobby/LobbyTutorialManager.h"

#include <utility>

#include "characters/ScriptUI.h"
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

// The canvas the tutorials stand on: the effect manager's, else the popups' own, so a hand can
// stand over the level-start popup.
rt::Transform* TutorialCanvas() {
    if (EffectManager::HasInstance() && EffectManager::Instance()->rtCanvas) return EffectManager::Instance()->rtCanvas.Get();
    return PopupManager::Instance()->transform()->parent();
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
    rt::Transform* parent = TutorialCanvas();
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

rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 size) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

rt::Text* Label(rt::Transform* parent, const char* name, rt::Vec2 at, rt::Vec2 size, int fontSize) {
    rt::Text* label = Rect(name, parent, {0.5f, 0.5f}, at, size)->gameObject()->AddComponent<rt::Text>();
    label->fontSize = fontSize;
    label->alignment = rt::TextAlignment::MiddleCenter;
    label->color = {0.25f, 0.2f, 0.15f, 1};
    label->raycastTarget = false;
    return label;
}

// A hand with its highlight, placed for a control anchored at `anchor` + `at` on the lobby's
// interface, hidden.
template <class T>
void Item(rt::Transform* items, const char* name, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 maskSize, const char* stringId) {
    rt::RectTransform* root = Rect(name, items, anchor, at, {0, 0});
    rt::RectTransform* mask = Rect("Mask", root, {0.5f, 0.5f}, {0, 0}, maskSize);
    rt::Image* frame = mask->gameObject()->AddComponent<rt::Image>();
    frame->sprite = rt::AssetLoader::Current().LoadSprite("ui_frame");
    frame->raycastTarget = false;
    rt::RectTransform* hand = Rect("Hand", root, {0.5f, 0.5f}, {60, -60}, {150, 150});
    hand->gameObject()->AddComponent<rt::Image>()->sprite = rt::AssetLoader::Current().LoadSprite("icon_star");
    hand->gameObject()->AddComponent<rt::Button>();
    root->gameObject()->AddComponent<T>()->stringtableId = stringId;
    root->gameObject()->SetActive(false);
}

}  // namespace

void RegisterLobbyTutorialTemplate(rt::AssetLoader& loader) {
    loader.RegisterTemplate(LobbyTutorialManager::kTemplate, [](rt::Transform* parent) {
        rt::RectTransform* root = rt::RectTransform::Create(LobbyTutorialManager::kTemplate, parent);
        root->SetAnchors({0, 0}, {1, 1});
        root->SetSizeDelta({0, 0});
        root->SetLocalPosition(kLoadingPlace);
        rt::RectTransform* black = rt::RectTransform::Create("BlackBg", root);
        black->SetAnchors({0, 0}, {1, 1});
        black->SetSizeDelta({0, 0});
        // Takes every touch but the hand's.
        black->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0.6f};
        black->gameObject()->SetActive(false);
        rt::RectTransform* box = Rect("ScriptBox", root, {0.5f, 0.5f}, {0, 260}, {900, 300});
        rt::Image* boxBg = box->gameObject()->AddComponent<rt::Image>();
        boxBg->sprite = rt::AssetLoader::Current().LoadSprite("talk_bg_default");
        boxBg->raycastTarget = false;
        Label(box, "Name", {-300, 110}, {260, 60}, 40);
        Label(box, "Desc", {0, -20}, {840, 200}, 44);
        box->gameObject()->SetActive(false);
        rt::RectTransform* items = rt::RectTransform::Create("Items", root);
        items->SetAnchors({0, 0}, {1, 1});
        items->SetSizeDelta({0, 0});
        // In E_Type order; the task-list and level buttons' places on the lobby interface.
        Item<LobbyTutorialTaskUIClick>(items, "TaskUIClick", {1, 0}, {-120, 330}, {200, 200}, "380101");
        Item<LobbyTutorialTaskClick>(items, "TaskClick", {0.5f, 0.5f}, {0, 0}, {360, 480}, "380102");
        Item<LobbyTutorialLevelBall>(items, "LevelBall", {0.5f, 0}, {0, 330}, {320, 320}, "380103");
        Item<LobbyTutorialGameStart>(items, "GameStart", {0.5f, 0.5f}, {0, 0}, {380, 150}, "");
        root->gameObject()->AddComponent<LobbyTutorialManager>();
        return root->gameObject();
    });
}

}  // namespace Brimlet
