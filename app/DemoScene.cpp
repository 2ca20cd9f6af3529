/*
 * Builds the demo scene in code, with variants chosen by environment variables. LoadDemoScene
 * registers BuildDemo, which either hands the whole scene to the character demo or builds a lit
 * room below, coloured discs above and an interface between them, then adds the message box,
 * reward popup or shop asked for. Parts that need loaded effects, a finished capture or a drawn
 * frame run later from callbacks and routines, so they hold copies and handles and look singletons
 * up when they run. The room's layer and the two cameras' masks and rects must agree.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "assets/EpisodeResources.h"
#include "characters/CharacterManager.h"
#include "characters/CharacterTemplates.h"
#include "characters/ScriptUI.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Routine.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/Transform.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render3d/CameraMath.h"
#include "runtime/render3d/MeshFilter.h"
#include "runtime/render3d/MeshRenderer.h"
#include "runtime/render3d/MeshShapes.h"
#include "runtime/tween/Tweens.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/RecyclingList.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Text.h"
#include "ui/GoodsIcon.h"
#include "sound/SoundManager.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"
#include "shop/PopupDailyBonus.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupLevelReward.h"
#include "shop/PopupLifeShop.h"
#include "shop/PopupOutOfJewel.h"
#include "shop/PopupPiggyBank.h"
#include "shop/PopupReward.h"
#include "shop/PopupStarterPack.h"
#include "shop/TopGoodsUI.h"
#include "ui/CaptureBlurredBG.h"
#include "ui/PopupCommon.h"
#include "ui/EffectManager.h"
#include "ui/PopupManager.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace brimlet {
namespace {

// The house is on its own layer, seen by its camera only.
constexpr int kHouseLayer = 8;

// A disc with a soft edge, drawn once into a texture.
rt::SpriteRef MakeDisc(rt::TextureStore& textures, const char* name) {
    constexpr int kSize = 100;
    std::vector<uint8_t> px(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres are mapped to -1 to 1: column 0 gives -0.99 and column 99 gives 0.99,
            // so the disc is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Alpha is full up to d = 11/12 and falls to 0 at d = 1, an edge about 4 pixels wide;
            // the clamp covers the inside and the corners.
            const float a = std::clamp((1.0f - d) * 12.0f, 0.0f, 1.0f);
            uint8_t* p = &px[static_cast<size_t>((y * kSize + x) * 4)];
            // White, so that one texture can be tinted by each renderer's colour.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = name;
    sprite->texture = textures.Create(name, kSize, kSize, std::move(px));
    sprite->rect = {0, 0, kSize, kSize};
    return sprite;
}

// A lit low-poly room with a few pieces of furniture, seen through a perspective camera in the
// lower half of the screen.
void BuildRoom() {
    rt::GameObject* cameraObject = rt::GameObject::Create("RoomCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 55;
    // The lower half of the screen; BuildDemo gives the board camera the upper half, from y = 0.5.
    // This camera clears no colour of its own.
    camera->rect = {0, 0, 1, 0.5f};
    camera->depth = 1;
    camera->clearColor = false;
    // Bit 8 alone: this camera sees the house and nothing else, and BuildDemo's camera uses the
    // complement of the same mask.
    camera->cullingMask = 1u << kHouseLayer;
    cameraObject->transform()->SetLocalPosition({0, 2.2f, -5.5f});
    // The aim depends on where the camera stands, so the position has to be set first.
    rt::LookAt(*cameraObject->transform(), {0, 0.9f, 0});

    // Makes one lit object on the house layer; without the layer the room camera would not draw it
    // and the board camera would. It returns the object so the caller can still sort or turn it.
    auto place = [](const char* name, rt::MeshRef mesh, rt::Vec3 at, rt::Color color) {
        rt::GameObject* go = rt::GameObject::Create(name);
        go->SetLayer(kHouseLayer);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<rt::MeshFilter>()->mesh = std::move(mesh);
        auto* renderer = go->AddComponent<rt::MeshRenderer>();
        renderer->color = color;
        renderer->light.enabled = true;
        return go;
    };
    // The room encloses the furniture: it goes first whatever the distances of their centres.
    place("Room", rt::MakeRoom({6, 3, 6}, 4), {0, 0, 0}, {0.95f, 0.88f, 0.78f, 1})
        ->GetComponent<rt::MeshRenderer>()
        ->SetSortingOrder(-1);
    // The y of each box is half its height, 0.4 for the sofa's 0.8, which stands a box centred on
    // its origin on the level y = 0.
    place("Sofa", rt::MakeBox({2.2f, 0.8f, 0.9f}), {-0.8f, 0.4f, 2.2f}, {0.35f, 0.55f, 0.85f, 1});
    place("Table", rt::MakeBox({1.0f, 0.5f, 1.0f}), {1.2f, 0.25f, 0.6f}, {0.72f, 0.48f, 0.30f, 1});
    rt::GameObject* lamp = place("Lamp", rt::MakeBox({0.3f, 1.6f, 0.3f}), {2.3f, 0.8f, 2.4f}, {0.98f, 0.85f, 0.35f, 1});
    lamp->transform()->SetLocalEulerAngles({0, 30, 0});
}

// A coloured rectangle that covers the part of its parent given by the anchors, as fractions from
// the lower left. With both offsets at zero the anchors alone decide its size, so it follows the
// parent.
rt::RectTransform* Panel(const char* name, rt::Transform* parent, rt::Vec2 anchorMin, rt::Vec2 anchorMax, rt::Color color) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->gameObject()->AddComponent<rt::Image>()->color = color;
    return rect;
}

// Text stretched over the parent with 12 units free at the left and right. The returned pointer is
// for changing the defaults, as the button's caption does with its alignment.
rt::Text* Label(const char* name, rt::Transform* parent, std::string text, int size) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({12, 0});
    rect->SetOffsetMax({-12, 0});
    auto* label = rect->gameObject()->AddComponent<rt::Text>();
    label->SetText(std::move(text));
    label->fontSize = size;
    label->alignment = rt::TextAlignment::MiddleLeft;
    return label;
}

// Greetings in four scripts, a button and a scrolling list, in the band between the sprites and
// the room.
void BuildInterface() {
    rt::RectTransform* root = rt::RectTransform::Create("Canvas", nullptr);
    root->gameObject()->AddComponent<rt::Canvas>();

    const char* greetings[] = {"안녕하세요, 집을 꾸며요", "こんにちは、部屋を飾ろう", "Привет! Украсим дом", "Hello! Let's decorate"};
    for (int i = 0; i < 4; ++i) {
        // Row tops are 0.68, 0.635, 0.59 and 0.545. Each row is 0.04 high, which leaves gaps of
        // 0.005, and the last ends at 0.505, above the button's top at 0.49. The loop's 4 is the
        // length of greetings.
        const float top = 0.68f - 0.045f * static_cast<float>(i);
        rt::RectTransform* row = Panel("Greeting", root, {0.03f, top - 0.04f}, {0.60f, top}, {0, 0, 0, 0.25f});
        Label("Text", row, greetings[i], 22)->color = {1, 0.97f, 0.9f, 1};
    }

    rt::RectTransform* button = Panel("BtnPlay", root, {0.03f, 0.445f}, {0.60f, 0.49f}, {0.98f, 0.62f, 0.18f, 1});
    // The lobby's click, and its music in place of the title's.
    button->gameObject()->AddComponent<rt::Button>()->onClick.Subscribe([] {
        // Looked up at the click and not now, because BuildDemo creates the lobby sounds only
        // after this interface.
        Brimlet::SoundPlayer& lobby = Brimlet::SoundManager::Instance()->lobby();
        lobby.sfx().Play(Brimlet::E_LobbySFX::qvr_common_button_click);
        lobby.bgm().Play(Brimlet::E_LobbyBGM::qvr_bgm_lobby);
    });
    rt::Text* caption = Label("Label", button, "Play  ▶  플레이", 24);
    caption->alignment = rt::TextAlignment::MiddleCenter;
    caption->bold = true;

    rt::RectTransform* view = Panel("Scroll", root, {0.64f, 0.445f}, {0.97f, 0.68f}, {1, 1, 1, 0.12f});
    view->gameObject()->AddComponent<rt::RectMask>();
    rt::RectTransform* content = rt::RectTransform::Create("Content", view);
    auto* scroll = view->gameObject()->AddComponent<rt::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    auto* list = view->gameObject()->AddComponent<rt::RecyclingList>();
    list->cellSize = {160, 34};
    list->spacing = 4;
    list->createCell = [](rt::RectTransform& parent) {
        rt::RectTransform* cell = rt::RectTransform::Create("Cell", &parent);
        cell->gameObject()->AddComponent<rt::Image>()->color = {0.25f, 0.52f, 0.95f, 0.8f};
        Label("Text", cell, "", 18);
        return cell->gameObject();
    };
    // Has to set everything that depends on the index, as a recycled cell still holds the text of
    // its former row. It finds the Text made by createCell, and index 0 reads "Level 1".
    list->fillCell = [](rt::GameObject& cell, int index) {
        cell.GetComponentInChildren<rt::Text>()->SetText("Level " + std::to_string(index + 1));
    };
    // Comes last, when the content, sizes and both callbacks are in place.
    list->ReloadData(40);
}

// Once the demo has been drawn: its blurred snapshot as the backdrop, and the quit question over
// it, as the game shows its message box.
class DemoMessageBox : public rt::Component {
public:
    void Start() override { StartRoutine(Run()); }

private:
    rt::Routine Run() {
        co_await rt::NextFrame{};
        co_await rt::NextFrame{};
        Brimlet::CaptureBlurredBG* capture = Brimlet::CaptureBlurredBG::Instance();
        // Without the backdrop made by BuildMessageBox there is nothing to capture with, and no
        // box is shown.
        if (!capture) co_return;
        // The box is opened from the capture's callback, so it cannot appear in its own blurred
        // backdrop. The backdrop is looked up again there, since the callback may run later.
        capture->CaptureBG([] {
            if (Brimlet::CaptureBlurredBG* shown = Brimlet::CaptureBlurredBG::Instance()) shown->ShowBluredBG();
            Brimlet::PopupManager::Instance()->Show<Brimlet::PopupCommon>().Then([](rt::Handle<Brimlet::PopupCommon> box) {
                if (box) box->TwoButtonWithStringtable("130002", nullptr, nullptr);
            });
        });
    }
};

void BuildMessageBox() {
    Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::ENGLISH);
    Brimlet::TableManager::Instance()->LoadAllData(nullptr);
    // Sorting order 10 here and 20 for the popups keeps the blurred picture behind the message
    // box.
    rt::RectTransform* backdrop = rt::RectTransform::Create("BlurCanvas", nullptr);
    backdrop->gameObject()->AddComponent<rt::Canvas>()->SetSortingOrder(10);
    rt::RectTransform* image = rt::RectTransform::Create("BlurredBG", backdrop);
    image->SetAnchors({0, 0}, {1, 1});
    image->SetSizeDelta({0, 0});
    image->gameObject()->AddComponent<rt::RawImage>();
    image->gameObject()->AddComponent<Brimlet::CaptureBlurredBG>();

    rt::RectTransform* popups = rt::RectTransform::Create("PopupCanvas", nullptr);
    popups->gameObject()->AddComponent<rt::Canvas>()->SetSortingOrder(20);
    popups->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    rt::Engine::Current().assets().Instantiate("CoverManager", popups);
    // Added last: its routine expects the backdrop and the popup canvas to exist.
    popups->gameObject()->AddComponent<DemoMessageBox>();
}

// The player's records, the tables, the goods bar and the flying effects, as start-up leaves
// them for the shops; `onReady` runs once the effects are loaded.
void StartShopInterface(std::function<void()> onReady) {
    Brimlet::GameConfig::option.DummyGameSpec();
    Brimlet::LocalDataManager::Instance().SetUID("uid");
    Brimlet::UserData::Instance().Initialize();
    Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::ENGLISH);
    Brimlet::TableManager::Instance()->LoadAllData(nullptr);
    // The effects' canvas, listed before the popups' one so the popups go onto the latter.
    rt::AssetLoader& assets = rt::Engine::Current().assets();
    assets.Instantiate("EffectManager");
    rt::RectTransform* canvas = rt::RectTransform::Create("PopupCanvas", nullptr);
    canvas->gameObject()->AddComponent<rt::Canvas>()->SetSortingOrder(20);
    canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    // The offers show the player's portrait from the characters' templates.
    if (!assets.HasTemplate(Brimlet::kCharacterManagerTemplate)) Brimlet::RegisterCharacterSceneTemplates(assets);
    assets.Instantiate("CoverManager", canvas);
    assets.Instantiate("TopGoodsUI", canvas);
    // The canvas, covers and goods bar are all made before this call, since onReady opens popups
    // and may use them at once.
    Brimlet::EffectManager::Instance()->CreateCommonEffect(std::move(onReady));
}

// The reward popup under the goods bar: "1" a normal level clear with its coin ad, "special" a
// special level's box opened to its prop, "box" a boxed reward before it opens.
void BuildRewardPopup(std::string which) {
    // which is copied into each callback, because this function may have returned by the time they
    // run.
    StartShopInterface([which] {
        using namespace Brimlet;
        UserData::Instance().commonData().level = 20;
        GameConfig::adConfig.SetDefaultValue();
        GameConfig::adConfig.SetCountryCode("KR");
        PopupManager::Instance()->Show<PopupReward>().Then([which](rt::Handle<PopupReward> popup) {
            if (!popup) return;
            using E = GoodsIcon::E_Type;
            // The popup is filled first, with rewards and for "special" also a prop; Apply comes
            // after them with the chosen type.
            popup->AddReward(E::COIN, 50).AddReward(E::JEWEL, 5).AddReward(E::BOOSTER1, 1);
            // Any value other than "special" and "box", "1" included, stays a normal clear.
            PopupReward::E_Type type = PopupReward::E_Type::CLEAR_NORMAL_LEVEL;
            if (which == "special") {
                popup->SetSpecialProp(1, "sp_001_01");
                type = PopupReward::E_Type::CLEAR_SPECIAL_LEVEL;
            } else if (which == "box") {
                type = PopupReward::E_Type::RECEIVE_REWARD_WITH_BOX;
            }
            popup->Apply(type, nullptr, nullptr);
            TopGoodsUI::Instance()->Attach(TopGoodsUI::E_Align::CENTER, TopGoodsUI::kDefaultGoods, popup.Get());
            if (which == "special") {
                // A handle and not a pointer: the popup can be closed within the 0.7 seconds, and
                // the callback then finds the view gone.
                const rt::Handle<SpecialLevelReward> view = popup->specialLevelReward;
                rt::Tweens::Delay(0.7f).OnComplete([view] {
                    if (view) view->OnClickOpen();
                });
            }
        });
    });
}

// One shop by name: jewel, outofjewel, starter, life, item, piggy, daily (the daily bonus) or
// result (the level result screen, which raises the level of the profile it runs on).
void BuildShop(std::string which) {
    // The names are tested once the effects are loaded; one that matches nothing opens no popup,
    // though the shop interface is still set up.
    StartShopInterface([which] {
        using namespace Brimlet;
        PopupManager& popups = *PopupManager::Instance();
        if (which == "jewel") PopupJewelShop::ShowJewelPopup();
        else if (which == "outofjewel") (void)popups.Show<PopupOutOfJewel>();
        else if (which == "starter") PopupStarterPack::InitializeAndShow(nullptr);
        else if (which == "life") {
            // The timer is started with MAX_LIFE and three lives are then taken, so the shop opens
            // with lives missing.
            LifeManager::Instance()->StartTimer(GameConfig::option.MAX_LIFE, 1200);
            LifeManager::Instance()->Decrease(3);
            (void)popups.Show<PopupLifeShop>();
        } else if (which == "item") {
            popups.Show<PopupItemShop>().Then([](rt::Handle<PopupItemShop> shop) {
                if (shop) shop->Set(21, nullptr);
            });
        } else if (which == "piggy") {
            // Eight level clears are reported to the piggy bank's data before its popup opens.
            for (int i = 0; i < 8; ++i) UserData::Instance().PiggyBankData().CallAfterLevelClear();
            (void)popups.Show<PopupPiggyBank>();
        } else if (which == "daily") {
            (void)popups.Show<PopupDailyBonus>();
        } else if (which == "result") {
            popups.Show<PopupLevelReward>().Then([](rt::Handle<PopupLevelReward> result) {
                // The popup may be null and its list may be empty; front() on an empty list would
                // be undefined.
                if (result && !result->_rewardListItems.empty()) result->_rewardListItems.front()->SetListItemType(Enum_RewardListItemType::Coin, 3000);
            });
        }
    });
}

// BRIMLET_DEMO_CHARACTER=talk: the first narrative's second line in its box; =dressroom: the
// character in the dress room in episode 1's clothes.
class CharacterDemo : public rt::Component {
public:
    // Set by BuildCharacterDemo right after AddComponent; Run reads it only after its first frame.
    bool talk = false;
    void Start() override { StartRoutine(Run()); }

private:
    rt::Routine Run() {
        co_await rt::NextFrame{};
        if (talk) {
            if (Brimlet::ScriptUI* script = Brimlet::ScriptUI::Lobby()) {
                script->Execute("001", Brimlet::ScriptUI::E_Type::NARRATIVE, nullptr);
                // The click comes 0.3 seconds after the script starts and takes it from the first
                // line to the second.
                co_await rt::WaitForSeconds{0.3f};
                script->OnClickNext();
            }
            co_return;
        }
        Brimlet::CharacterManager* character = Brimlet::CharacterManager::Instance();
        character->ShowDressRoom();
        using Way = Brimlet::E_VestoraWay;
        // The first entry spells out std::pair and so fixes the element type for the bare braces
        // after it. Each pair is a kind of clothing and an item number within episode 1.
        for (auto [way, item] : {std::pair{Way::Top, 2}, {Way::Bottom, 1}, {Way::Shoes, 3}, {Way::Hat, 1}, {Way::Bag, 2}})
            static_cast<void>(character->WearClothes(1, way, item));
    }
};

void BuildCharacterDemo(bool talk) {
    Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::ENGLISH);
    Brimlet::TableManager::Instance()->LoadAllData(nullptr);
    Brimlet::LocalDataManager::Instance().SetUID("uid");
    Brimlet::PlayerPrefsManager::SetUID("uid");
    Brimlet::UserData::Instance().Initialize();
    Brimlet::UserData::Instance().episode = 1;
    Brimlet::UserData::Instance().commonData().userName = "Mia";
    rt::AssetLoader& loader = rt::Engine::Current().assets();
    // Templates are registered before the Instantiate calls below, which find them by name.
    Brimlet::RegisterCharacterSceneTemplates(loader);
    Brimlet::SetNarrativeResources(*Brimlet::EpisodeResources::Instance(), loader);
    rt::GameObject* cameraObject = rt::GameObject::Create("ClearCamera");
    cameraObject->AddComponent<rt::Camera>()->backgroundColor = {0.96f, 0.90f, 0.84f, 1};
    loader.Instantiate(Brimlet::kCharacterManagerTemplate);
    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
    auto* scaler = canvas->gameObject()->AddComponent<rt::Canvas>();
    scaler->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    loader.Instantiate("CoverManager", canvas);
    // Only the talk needs the script's box; the dress room path never asks for it.
    if (talk) loader.Instantiate(Brimlet::kScriptUITemplate, canvas);
    rt::GameObject::Create("CharacterDemo")->AddComponent<CharacterDemo>()->talk = talk;
}

void BuildDemo(rt::Scene&) {
    if (const char* character = std::getenv("BRIMLET_DEMO_CHARACTER")) {
        // Any value but "talk" leads to the dress room, and nothing of the ordinary demo is built.
        BuildCharacterDemo(std::strcmp(character, "talk") == 0);
        return;
    }
    rt::GameObject* cameraObject = rt::GameObject::Create("BoardCamera");
    auto* camera = cameraObject->AddComponent<rt::Camera>();
    camera->orthographicSize = 240;
    camera->rect = {0, 0.5f, 1, 0.5f};
    camera->cullingMask = ~(1u << kHouseLayer);
    camera->backgroundColor = {0.12f, 0.14f, 0.22f, 1};
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    BuildRoom();
    BuildInterface();
    // The fixed user id under which start-up keeps the player's switches "bgm" and "sfx".
    Brimlet::PlayerPrefsManager::SetUID("uid");
    // The title music starts from the callback, once the lobby sounds exist.
    Brimlet::SoundManager::Instance()->CreateLobbySound(
        [] { Brimlet::SoundManager::Instance()->lobby().bgm().Play(Brimlet::E_LobbyBGM::qvr_bgm_title); });

    // BRIMLET_DEMO_MESSAGE=1: the message box over the blurred demo.
    if (const char* message = std::getenv("BRIMLET_DEMO_MESSAGE"); message && std::strcmp(message, "1") == 0) BuildMessageBox();
    // BRIMLET_DEMO_REWARD=1, special or box: the reward popup of a level clear, of a special level
    // or of a boxed reward.
    if (const char* reward = std::getenv("BRIMLET_DEMO_REWARD")) BuildRewardPopup(reward);
    // BRIMLET_DEMO_SHOP=jewel, outofjewel, starter, life, item, piggy, daily or result: that screen.
    if (const char* shop = std::getenv("BRIMLET_DEMO_SHOP")) BuildShop(shop);

    // One sprite is shared by all 18 pieces; only their colour and place differ.
    rt::SpriteRef disc = MakeDisc(rt::Engine::Current().graphics().textures(), "disc");
    const rt::Color colours[6] = {{0.93f, 0.27f, 0.27f, 1}, {0.98f, 0.69f, 0.18f, 1}, {0.99f, 0.90f, 0.25f, 1},
                                  {0.30f, 0.78f, 0.35f, 1}, {0.25f, 0.52f, 0.95f, 1}, {0.67f, 0.38f, 0.90f, 1}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            rt::GameObject* piece = rt::GameObject::Create("piece");
            auto* sprite = piece->AddComponent<rt::SpriteRenderer>();
            sprite->sprite = disc;
            // Each row starts one colour further on, so row 1, column 5 wraps from 6 to 0 and no
            // piece matches its neighbour beside, above or below.
            sprite->color = colours[(row + col) % 6];
            piece->transform()->SetLocalScale({0.8f, 0.8f, 1});
            // Columns run from -212.5 to 212.5, centred on the camera's x of 0; rows go down from
            // 160 through 75 to -10.
            piece->transform()->SetLocalPosition({85.0f * col - 212.5f, 160.0f - 85.0f * row, 0});
        }
}

}  // namespace

void LoadDemoScene(rt::Engine& engine) {
    engine.scenes().RegisterScene("Demo", BuildDemo);
    (void)engine.scenes().LoadScene("Demo");
}

}  // namespace brimlet
