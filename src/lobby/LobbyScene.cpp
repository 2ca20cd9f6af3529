/*
 * Builds the lobby's object tree in code and brings the lobby up on its home view.
 * RegisterLobbyTemplates belongs before the rest, because objects are later made from templates by
 * name. OpenLobbyHomeView prepares settings, tables, user data and the shared canvas, asks for the
 * scene and starts ShowHome, which waits for the Lobby, loads the episode's house and shows the
 * home view. BuildLobbyScene puts the tree together from the Build helpers and adds the Lobby
 * component after them. The interface's slide works through names, so the parts' object names and
 * property names must agree between kSlides and AddSlide.
 */
#include "lobby/LobbyScene.h"

#include <memory>
#include <string>

#include "characters/CharacterTemplates.h"
#include "episode/ChoiceTaskUI.h"
#include "episode/LobbyUITablet.h"
#include "episode/TaskDefaultInfo.h"
#include "lobby/EpisodeHouse.h"
#include "lobby/LobbyUICrossPromotion.h"
#include "lobby/PopupRateUs.h"
#include "shop/PopupDailyBonus.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyCapturer.h"
#include "lobby/LobbyUIDownload.h"
#include "lobby/LobbyTaskScrollItem.h"
#include "lobby/LobbyTasks.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIBlueprint.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/LobbyUILevelBall.h"
#include "lobby/LobbyTaskProgressBar.h"
#include "lobby/LobbyUIPlace.h"
#include "lobby/NewTaskAlarm.h"
#include "lobby/PlaceLock.h"
#include "lobby/PopupCrossPromotion.h"
#include "shop/LobbyUIPiggyBank.h"
#include "shop/LobbyUIStarterPack.h"
#include "shop/PopupJewelShop.h"
#include "shop/PopupLifeShop.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/PopupSettings.h"
#include "lobby/SkipUI.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupHowtoPlay.h"
#include "runtime/GameObject.h"
#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "runtime/Engine.h"
#include "runtime/Layers.h"
#include "runtime/Routine.h"
#include "runtime/SceneManager.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "ui/CaptureBlurredBG.h"
#include "ui/TimedStates.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/TimerManager.h"
#include "userdata/UserData.h"
#include "ui/PopupTemplates.h"
#include "ui/EffectManager.h"
#include "ui/ScreenCanvas.h"

namespace Brimlet {
namespace {

// Serves as both the clip length and the time of the last key, so a slide ends exactly with its
// clip.
constexpr float kSlideSeconds = 0.25f;
// How far the top bar, the bottom row and the side columns slide out of the screen.
constexpr float kTopSlide = 320, kBottomSlide = 620, kSideSlide = 260;

// Both anchors sit on one point of the parent, so `size` is the real size and `at` is the distance
// from that point, with y pointing up. Anchor {1, 0} with {-80, -70} means 80 left of the parent's
// right edge and 70 below its bottom edge.
rt::RectTransform* Rect(const char* name, rt::Transform* parent, rt::Vec2 anchor, rt::Vec2 at, rt::Vec2 size) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return rect;
}

// With the anchors on opposite corners the size delta is a difference from the parent's size, so
// zero fills the parent and keeps filling it when the parent changes size.
rt::RectTransform* Stretch(const char* name, rt::Transform* parent) {
    rt::RectTransform* rect = rt::RectTransform::Create(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

// The sprite comes from the current asset loader, so that loader must be in place before any part
// of the scene is built. The image is returned for callers that still set slicing, aspect or
// colour.
rt::Image* Picture(rt::RectTransform* rect, const char* sprite) {
    rt::Image* image = rect->gameObject()->AddComponent<rt::Image>();
    image->sprite = rt::AssetLoader::Current().LoadSprite(sprite);
    return image;
}

// `at` counts from the middle of the parent. Under a button 170 high, whose lower edge is 85 below
// its middle, a label at y -95 is centred 10 below that edge. Labels made without text start
// empty.
rt::Text* Label(rt::Transform* parent, const char* name, rt::Vec2 at, rt::Vec2 size, int fontSize, std::string text = {}) {
    rt::RectTransform* rect = Rect(name, parent, {0.5f, 0.5f}, at, size);
    rt::Text* label = rect->gameObject()->AddComponent<rt::Text>();
    label->fontSize = fontSize;
    label->bold = true;
    label->alignment = rt::TextAlignment::MiddleCenter;
    label->color = rt::Color::White();
    label->outline = 3;
    label->outlineColor = {0.24f, 0.15f, 0.1f, 1};
    label->SetText(std::move(text));
    return label;
}

// A round button with an icon.
rt::RectTransform* IconButton(const char* name, rt::Transform* parent, rt::Vec2 anchor, rt::Vec2 at, const char* icon) {
    // The caller adds the button's own behaviour to the returned rect, at a time when the Button
    // and the icon already exist.
    rt::RectTransform* rect = Rect(name, parent, anchor, at, {170, 170});
    Picture(rect, "lobby_button_round");
    rect->gameObject()->AddComponent<rt::Button>();
    Picture(Rect("Icon", rect, {0.5f, 0.5f}, {0, 0}, {120, 120}), icon)->preserveAspect = true;
    return rect;
}

// One part of the interface that slides out of the screen: its name, the property its place is
// written through, and how far it goes.
struct Slide {
    // Must equal the object name the part is created with, since AddSlide registers the property
    // under that name.
    const char* path;
    // "slide" moves along y and "slideX" along x; these are the two names AddSlide registers.
    const char* property;
    // An offset from the part's resting place, with its sign giving the direction: negative is
    // down or left.
    float out;
};
// The top bar up, the bottom row down, the side column to the left and the offers to the right.
constexpr Slide kSlides[] = {{"Top", "slide", kTopSlide},
                             {"Bottom", "slide", -kBottomSlide},
                             {"Side", "slideX", -kSideSlide},
                             {"Offers", "slideX", kSideSlide}};

// The interface's slide: every part out of the screen, and back.
std::shared_ptr<const rt::AnimatorController> SlideController() {
    // Made on the first call and shared after that. It holds offsets only and no pointers to
    // parts, so a lobby built later can use the same controller.
    static const std::shared_ptr<const rt::AnimatorController> controller = [] {
        const auto clip = [](const char* name, bool in) {
            auto c = std::make_shared<rt::AnimationClip>();
            c->name = name;
            c->length = kSlideSeconds;
            for (const auto& [path, property, out] : kSlides) {
                rt::AnimationCurve curve;
                curve.path = path;
                curve.property = rt::AnimatedProperty::Custom;
                curve.custom = property;
                // The keys are offsets, so 0 is the part in its place. For Bottom the way in runs
                // from -620 to 0 within 0.25 seconds, and the way out from 0 to -620. Both clips
                // read the same table, so a changed distance applies in both directions.
                curve.keys = in ? std::vector<rt::Keyframe>{{0, out}, {kSlideSeconds, 0}} : std::vector<rt::Keyframe>{{0, 0}, {kSlideSeconds, out}};
                c->curves.push_back(std::move(curve));
            }
            return c;
        };
        return MakeClipStates({{LobbyUI::kMoveIn, clip("lobbyui_in", true)}, {LobbyUI::kMoveOut, clip("lobbyui_out", false)}});
    }();
    return controller;
}

// The part's slide moves it from its place along one axis.
void AddSlide(rt::Animator& animator, rt::RectTransform* part) {
    // The setters live in the animator and may be called after the part is gone; the handle then
    // tests false and nothing is written.
    const rt::Handle<rt::RectTransform> rect(part);
    // Read once, so the part must already stand in its final place. Adding the offset to this
    // fixed value keeps repeated slides from drifting. Side rests at x 120 and goes to 120 - 260 =
    // -140; being 200 wide, it then ends 40 left of the screen. Bottom, 560 high, goes down 620
    // and ends 60 below the screen.
    const rt::Vec2 rest = part->anchoredPosition();
    animator.RegisterProperty(part->gameObject()->name(), "slide", [] { return 0.0f; }, [rect, rest](float y) {
        if (rect) rect->SetAnchoredPosition({rest.x, rest.y + y});
    });
    // Each setter writes the whole position and takes the other axis from the resting place, so a
    // part can follow just one of the two properties at a time. kSlides gives each part one.
    animator.RegisterProperty(part->gameObject()->name(), "slideX", [] { return 0.0f; }, [rect, rest](float x) {
        if (rect) rect->SetAnchoredPosition({rest.x + x, rest.y});
    });
}

// The balance counters stand in the goods bar above the interface.
void BuildTopBar(rt::RectTransform* top) {
    // Hangs under the bar, not in it: its middle is 70 below the bar's lower edge. That is why the
    // bar has to travel further than its own height. Resting 30 below the screen's top, the 150
    // high bar puts the button's lower edge at 30 + 150 + 70 + 55 = 305, and the slide of 320
    // clears it by 15.
    rt::RectTransform* setting = Rect("Setting", top, {1, 0}, {-80, -70}, {110, 110});
    Picture(setting, "icon_settings");
    setting->gameObject()->AddComponent<rt::Button>();
    setting->gameObject()->AddComponent<LobbyUISetting>();
}

// `x` counts from the middle of the row. The tabs are 190 wide and stand 205 apart, which leaves
// 15 between neighbours and fits the row's width of 620.
rt::RectTransform* PlaceTab(const char* name, rt::Transform* parent, float x, const char* icon) {
    rt::RectTransform* tab = Rect(name, parent, {0.5f, 0.5f}, {x, 0}, {190, 110});
    Picture(tab, "ui_button_blue")->type = rt::Image::Type::Sliced;
    tab->gameObject()->AddComponent<rt::Button>();
    Picture(Rect("Picture", tab, {0.5f, 0.5f}, {0, 4}, {90, 90}), icon)->preserveAspect = true;
    rt::RectTransform* mark = Rect("Mark", tab, {0.5f, 0}, {0, -6}, {150, 14});
    Picture(mark, "ui_bar_fill")->type = rt::Image::Type::Sliced;
    // The mark starts hidden on all the tabs, so no place looks chosen until other code switches
    // one on.
    mark->gameObject()->SetActive(false);
    return tab;
}

// The lock and the star share one corner and cover each other, so just one should be on at a time;
// a new tab starts with the lock.
rt::RectTransform* LockedTab(const char* name, rt::Transform* parent, float x, const char* icon) {
    rt::RectTransform* tab = PlaceTab(name, parent, x, icon);
    Picture(Rect("Lock", tab, {1, 1}, {-10, -10}, {60, 60}), "icon_lock");
    Picture(Rect("Icon", tab, {1, 1}, {-10, -10}, {60, 60}), "icon_star")->gameObject()->SetActive(false);
    return tab;
}

void BuildBottomRow(rt::RectTransform* bottom) {
    rt::RectTransform* place = Rect("Place", bottom, {0.5f, 0}, {0, 90}, {620, 120});
    PlaceTab("Main", place, -205, "lobby_icon_home");
    LockedTab("Interior", place, 0, "lobby_icon_interior")->gameObject()->AddComponent<InteriorPlaceLock>();
    LockedTab("DressUp", place, 205, "lobby_icon_dress")->gameObject()->AddComponent<DressUpPlaceLock>();
    // Added when the three tabs and their locks already exist, so it can find them if it looks on
    // creation.
    place->gameObject()->AddComponent<LobbyUIPlace>();

    rt::RectTransform* level = Rect("LevelBall", bottom, {0.5f, 0}, {0, 330}, {300, 300});
    Picture(level, "lobby_level_ball");
    level->gameObject()->AddComponent<rt::Button>();
    Label(level, "Number", {0, 0}, {260, 180}, 96);
    // Lies over the number in the middle of the ball and has a button of its own, apart from the
    // ball's.
    rt::RectTransform* lock = Rect("Lock", level, {0.5f, 0.5f}, {0, 0}, {140, 140});
    Picture(lock, "icon_lock");
    lock->gameObject()->AddComponent<rt::Button>();
    lock->gameObject()->SetActive(false);
    rt::RectTransform* bonus = Rect("Bonus", level, {1, 1}, {40, -10}, {140, 140});
    Picture(bonus, "icon_star");
    bonus->gameObject()->AddComponent<rt::Button>();
    bonus->gameObject()->AddComponent<LobbyUIBonusLevelBall>();
    bonus->gameObject()->SetActive(false);
    // Comes after the number, the lock and the bonus ball for the same reason as on the place row:
    // its children are complete by then.
    level->gameObject()->AddComponent<LobbyUILevelBall>();

    rt::RectTransform* tasks = IconButton("Tasks", bottom, {1, 0}, {-120, 330}, "lobby_icon_tasks");
    Picture(Rect("Badge", tasks, {1, 1}, {-20, -20}, {56, 56}), "lobby_badge")->gameObject()->SetActive(false);
    tasks->gameObject()->AddComponent<LobbyUITasks>();
}

rt::RectTransform* BuildSideColumn(rt::RectTransform* ui) {
    // The buttons hang from the column's top edge at steps of 210, which leaves 40 between them.
    // The lower ones reach past the column's height of 420; they still slide with it because they
    // are its children. A further button would take y -1140.
    rt::RectTransform* side = Rect("Side", ui, {0, 1}, {120, -420}, {200, 420});
    IconButton("Admin", side, {0.5f, 1}, {0, -90}, "lobby_icon_episodes")->gameObject()->AddComponent<LobbyUIAdmin>();
    IconButton("Blueprint", side, {0.5f, 1}, {0, -300}, "lobby_icon_blueprint")->gameObject()->AddComponent<LobbyUIBlueprint>();
    IconButton("Tablet", side, {0.5f, 1}, {0, -510}, "lobby_icon_home")->gameObject()->AddComponent<LobbyUITablet>();
    // The promoted app's icon replaces the placeholder once its picture is in.
    IconButton("CrossPromotion", side, {0.5f, 1}, {0, -720}, "lobby_icon_interior")->gameObject()->AddComponent<LobbyUICrossPromotion>();
    IconButton("Download", side, {0.5f, 1}, {0, -930}, "lobby_icon_episodes")->gameObject()->AddComponent<LobbyUIDownload>();
    return side;
}

// The offers on the right under the settings: the starter pack with its time left, and the
// piggy bank with the pig of its fill and the jewels in it. Each shows itself when it has
// something to offer.
rt::RectTransform* BuildOffers(rt::RectTransform* ui) {
    // Below the settings button of the top bar.
    rt::RectTransform* offers = Rect("Offers", ui, {1, 1}, {-120, -520}, {200, 420});
    rt::RectTransform* pack = IconButton("StarterPack", offers, {0.5f, 1}, {0, -90}, "icon_jewel");
    LobbyUIStarterPack* starterPack = pack->gameObject()->AddComponent<LobbyUIStarterPack>();
    // The component gets its label directly, not by name, so the object name "Time" can change
    // without breaking this link.
    starterPack->_txtRemainSeconds = Label(pack, "Time", {0, -95}, {240, 50}, 30);
    pack->gameObject()->SetActive(false);

    rt::RectTransform* bank = Rect("PiggyBank", offers, {0.5f, 1}, {0, -320}, {170, 170});
    rt::Image* button = Picture(bank, "lobby_button_round");
    bank->gameObject()->AddComponent<rt::Button>();
    LobbyUIPiggyBank* piggyBank = bank->gameObject()->AddComponent<LobbyUIPiggyBank>();
    // The order matters: goPigState is filled as empty, fat, full, so its index follows the fill.
    // The three pictures lie on the same spot, and the component decides which one is seen.
    for (const char* pig : {"piggy_empty", "piggy_fat", "piggy_full"}) {
        rt::Image* picture = Picture(Rect(pig, bank, {0.5f, 0.5f}, {0, 6}, {120, 120}), pig);
        picture->preserveAspect = true;
        piggyBank->goPigState.emplace_back(picture->gameObject());
    }
    piggyBank->txtJewelCount = Label(bank, "Count", {0, -95}, {240, 50}, 30);
    piggyBank->imgButton = button;
    // Keeps the sprite the button was built with, so that the component can go back to it after
    // showing the full one.
    piggyBank->sprGreyButtonImage = button->sprite;
    piggyBank->sprFullButtonImage = rt::AssetLoader::Current().LoadSprite("lobby_button_round_full");
    bank->gameObject()->SetActive(false);
    return offers;
}

// Makes the parts first, then the animator that moves them, then the LobbyUI component that names
// the animator's two states. Returns the root of the interface, without the canvas around it.
rt::GameObject* BuildInterface(rt::RectTransform* canvas) {
    rt::RectTransform* ui = Stretch("LobbyUI", canvas);
    rt::RectTransform* top = rt::RectTransform::Create("Top", ui);
    top->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the upper edge, the position below is the gap between the bar and the
    // screen's top: 30. The bottom row does the same from the lower edge with no gap.
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, 150});
    top->SetAnchoredPosition({0, -30});
    BuildTopBar(top);
    rt::RectTransform* bottom = rt::RectTransform::Create("Bottom", ui);
    bottom->SetAnchors({0, 0}, {1, 0});
    bottom->SetPivot({0.5f, 0});
    bottom->SetSizeDelta({0, 560});
    BuildBottomRow(bottom);
    // Beside the sliding parts, so it stays while the interface is out; made before the
    // blueprint button, which finds it on creation.
    rt::RectTransform* off = Rect(LobbyUIBlueprint::kOffButton, ui, {1, 1}, {-90, -220}, {100, 100});
    Picture(off, "ui_button_close");
    off->gameObject()->AddComponent<rt::Button>();
    rt::RectTransform* side = BuildSideColumn(ui);
    rt::RectTransform* offers = BuildOffers(ui);

    rt::Animator* animator = ui->gameObject()->AddComponent<rt::Animator>();
    // Runs after all four parts have been placed, because AddSlide takes the present position as
    // the resting place. Moving a part later in code would be undone by its next slide.
    for (rt::RectTransform* part : {top, bottom, side, offers}) AddSlide(*animator, part);
    animator->SetController(SlideController());
    ui->gameObject()->AddComponent<LobbyUI>();
    return ui->gameObject();
}

// The card that slides in for each new task: a panel with the task's name.
std::shared_ptr<const rt::AnimatorController> AlarmController() {
    static const std::shared_ptr<const rt::AnimatorController> controller = [] {
        auto c = std::make_shared<rt::AnimatorController>();
        c->parameters.push_back({NewTaskAlarm::kNewTask, rt::AnimatorParameter::Kind::Bool, 0});
        rt::AnimatorLayer layer;
        layer.name = "Base";
        layer.states.push_back({"Idle", nullptr, 1, 0, false});
        c->layers.push_back(std::move(layer));
        return c;
    }();
    return controller;
}

// Two nested objects start switched off, the alarm and the card in it, so both must be on before a
// face is seen. The three faces fill the same card and lie over each other.
void BuildNewTaskAlarm(rt::RectTransform* canvas) {
    rt::RectTransform* alarm = Rect("NewTaskAlarm", canvas, {0.5f, 1}, {0, -330}, {640, 150});
    rt::RectTransform* card = Stretch("Card", alarm);
    Picture(card, "ui_frame")->type = rt::Image::Type::Sliced;
    // A face: the slot icon on the left and the name beside it.
    const auto face = [card](const char* name) {
        // The card is 640 wide, from -320 to 320 around its middle. The icon takes -300 to -180
        // and the name -180 to 260, so they touch without overlapping.
        rt::RectTransform* rect = Stretch(name, card);
        TaskDefaultInfo* info = rect->gameObject()->AddComponent<TaskDefaultInfo>();
        info->imageIcon = Picture(Rect("Icon", rect, {0.5f, 0.5f}, {-240, 0}, {120, 120}), "icon_star");
        info->imageIcon->preserveAspect = true;
        info->textName = Label(rect, "Name", {40, 0}, {440, 120}, 40);
        return info;
    };
    TaskDefaultInfo* normalInfo = face("Normal");
    NewTaskAlarmNormal* normal = normalInfo->gameObject()->AddComponent<NewTaskAlarmNormal>();
    normal->defaultInfo = normalInfo;
    // A child of the icon, so it stays on the icon's corner. The component sits on this holder and
    // the picture on a child, which lets the mark be hidden while the component's object stays
    // active.
    rt::RectTransform* removal = Rect("RemoveIcon", normalInfo->imageIcon->transform(), {1, 1}, {-10, -10}, {56, 56});
    normal->removeIcon = removal->gameObject()->AddComponent<TaskRemoveIcon>();
    normal->removeIcon->goRemoveIcon = Picture(Rect("Mark", removal, {0.5f, 0.5f}, {0, 0}, {56, 56}), "ui_button_close")->gameObject();
    TaskDefaultInfo* specialInfo = face("Special");
    NewTaskAlarmSpecial* special = specialInfo->gameObject()->AddComponent<NewTaskAlarmSpecial>();
    special->defaultInfo = specialInfo;
    // A second, smaller picture at the right end of the card, apart from the slot icon in
    // defaultInfo.
    special->imageIcon = Picture(Rect("MiniIcon", specialInfo->transform(), {0.5f, 0.5f}, {260, 0}, {90, 90}), "icon_star");
    special->imageIcon->preserveAspect = true;
    Stretch("Done", card)->gameObject()->AddComponent<NewTaskAlarmDone>();
    card->gameObject()->AddComponent<rt::Animator>()->SetController(AlarmController());
    card->gameObject()->SetActive(false);
    alarm->gameObject()->AddComponent<NewTaskAlarm>();
    alarm->gameObject()->SetActive(false);
}

void BuildSkip(rt::RectTransform* canvas) {
    rt::RectTransform* skip = Rect("SkipUI", canvas, {1, 0}, {-150, 120}, {220, 110});
    Picture(skip, "ui_button_grey")->type = rt::Image::Type::Sliced;
    skip->gameObject()->AddComponent<rt::Button>();
    Picture(Rect("Icon", skip, {0.5f, 0.5f}, {0, 0}, {90, 90}), "lobby_icon_skip")->preserveAspect = true;
    // Added while the object is still active; the object is switched off only after its button,
    // icon and component are complete.
    skip->gameObject()->AddComponent<SkipUI>();
    skip->gameObject()->SetActive(false);
}

void BuildCapturer(rt::RectTransform* canvas) {
    rt::RectTransform* capture = Stretch("LobbyCapturer", canvas);
    rt::RawImage* image = capture->gameObject()->AddComponent<rt::RawImage>();
    // Just the image is switched off and the object stays active: LobbyCapturer::Capture switches
    // on the image and nothing else. An inactive object would keep the frozen screen from showing.
    image->SetEnabled(false);
    LobbyCapturer* capturer = capture->gameObject()->AddComponent<LobbyCapturer>();
    capturer->capturedBG = image;
}

// The blurred snapshot of the lobby behind the puzzle: a canvas of its own, drawn first.
void BuildBlurredBackground() {
    // Has no parent, so it is a root of its own beside the lobby's. Its low sorting order puts it
    // behind the lobby's interface.
    rt::RectTransform* canvas = rt::RectTransform::Create("BlurredBGCanvas", nullptr);
    rt::Canvas* c = canvas->gameObject()->AddComponent<rt::Canvas>();
    c->SetSortingOrder(-100);
    rt::RectTransform* image = Stretch("BlurredBG", canvas);
    image->gameObject()->AddComponent<rt::RawImage>();
    image->gameObject()->AddComponent<CaptureBlurredBG>();
}

// Once the lobby scene stands: the episode's house, then the home view.
rt::Routine ShowHome(int episode) {
    // The scene is built at the end of the frame it was asked in.
    co_await rt::WaitUntil{[] { return Lobby::HasInstance(); }};
    // Loading can take many frames and the lobby may be gone by the end. That is why the instance
    // is asked for again below and not kept in a variable across the wait. After a failed load the
    // routine ends without choosing a view.
    const bool loaded = co_await Lobby::Instance()->SetEpisode(episode);
    if (!loaded || !Lobby::HasInstance()) co_return;
    Lobby::Instance()->SetUIView(Lobby::E_View::HOME);
    Lobby::Instance()->InitShow();
}

}  // namespace

// The order counts: settings before the tables and timers that read them, user data before the
// scene, and the shared canvas before the lobby. `episode` goes both to the task data and to
// ShowHome, so the tasks and the loaded house belong to the same episode. It returns before the
// lobby stands.
void OpenLobbyHomeView(rt::Engine& engine, int episode) {
    // The screen size the title screen records: the house camera widens by it for narrow screens.
    GameConfig::ScreenWidth = static_cast<float>(engine.graphics().screen().width);
    GameConfig::ScreenHeight = static_cast<float>(engine.graphics().screen().height);
    // Both stores get the same id, and they get it before the user data is initialized below.
    LocalDataManager::Instance().SetUID("uid");
    PlayerPrefsManager::SetUID("uid");
    // Must come before the reads of `option` further down: the level table's version and limits,
    // the life maximum and the charge time.
    GameConfig::option.DummyGameSpec();
    TableManager::Instance()->LoadAllData({});
    // The level button reads its level as the title screen leaves the tables.
    const GameSpec& option = GameConfig::option;
    LevelDataLoader::Instance()->Init({option.LEVEL_TABLE_VERSION, option.MAX_LEVEL, option.MAX_LEVEL_SPECIAL});
    UserData& user = UserData::Instance();
    user.Initialize();
    // Set after Initialize, and for ordinary and special tasks alike, so that neither list stays
    // on another episode.
    user.taskData().SetNewEpisode(episode);
    user.specialTaskData().SetNewEpisode(episode);
    TimerManager::Instance();
    LifeManager::Instance()->StartTimer(GameConfig::option.MAX_LIFE, static_cast<float>(GameConfig::option.LIFE_CHARGE_SECOND));
    SoundManager::Instance()->CreateLobbySound(nullptr);

    // The tutorials' canvas, listed before the popups' one, with the house's effects (a removal's
    // puff, an install's sparkle) loaded as the title screen loads them.
    engine.assets().Instantiate("EffectManager");
    EffectManager::Instance()->CreateCommonEffect({});
    // Has no parent, so it stands apart from the lobby's tree. The cover and the goods bar become
    // its children and take its sorting order, over the lobby's interface.
    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
    AddScreenCanvas(canvas->gameObject(), kPopupsSortingOrder);
    canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    engine.assets().Instantiate("CoverManager", canvas);
    engine.assets().Instantiate("TopGoodsUI", canvas);
    (void)engine.scenes().LoadScene("Lobby", rt::LoadSceneMode::Additive);
    // The routine runs on BrimSDK because the Lobby does not exist yet, and it goes on even if the
    // lobby is removed while the house loads.
    BrimSDK::Instance()->StartRoutine(ShowHome(episode));
}

// Children added later are drawn over earlier ones, so the order of these calls is the order of
// the layers: the interface at the bottom, then tasks, choice, script, alarm and skip button, with
// the frozen screen over them all. The blurred background is a separate root and not part of the
// returned tree.
rt::GameObject* BuildLobbyScene() {
    BuildBlurredBackground();
    rt::GameObject* root = rt::GameObject::Create("Lobby");
    rt::RectTransform* canvas = rt::RectTransform::Create("LobbyCanvas", root->transform());
    AddScreenCanvas(canvas->gameObject());
    BuildInterface(canvas);
    LobbyTasks* tasks = BuildLobbyTasks(canvas);
    ChoiceTaskUI* choice = BuildChoiceTaskUI(canvas);
    rt::AssetLoader& assets = rt::AssetLoader::Current();
    // The script layer and the character are optional: without their templates the scene is built
    // without them, so code that uses either must cope with its absence.
    if (assets.HasTemplate(kScriptUITemplate)) assets.Instantiate(kScriptUITemplate, canvas);
    BuildNewTaskAlarm(canvas);
    BuildSkip(canvas);
    BuildCapturer(canvas);
    if (assets.HasTemplate(kCharacterManagerTemplate)) assets.Instantiate(kCharacterManagerTemplate, root->transform());
    Lobby* lobby = root->AddComponent<Lobby>();
    // Set after the component has been added, so code that runs while Lobby is being added cannot
    // count on these two handles.
    lobby->lobbyTasks = tasks;
    lobby->choiceTaskUI = choice;
    return root;
}

// Where a name is checked with HasTemplate, an earlier registration stays. Anyone with a fuller
// template for such a name must therefore register it before this call.
void RegisterLobbyTemplates(rt::AssetLoader& loader) {
    RegisterEpisodeHouseTemplates(loader);
    RegisterTaskProgressBarTemplates(loader);
    RegisterLobbyTaskTemplates(loader);
    if (!loader.HasTemplate(kCharacterManagerTemplate)) RegisterCharacterSceneTemplates(loader);
    RegisterGameStartTemplate(loader);
    // The shops' own registration comes first where the shops stand.
    if (!loader.HasTemplate("PopupLifeShop")) RegisterPopupLifeShopTemplate(loader);
    if (!loader.HasTemplate("PopupJewelShop")) RegisterPopupJewelShopTemplate(loader);
    // The pointer argument only tells the compiler which T is meant and is not read, so callers
    // pass a typed null. The inner function keeps `name` as a bare pointer and runs long after
    // this one has returned, so the name must be a string literal or live as long.
    const auto simple = [&loader]<class T>(T*, const char* name) {
        RegisterPopupTemplate<T>(loader, [name](rt::Transform* parent) {
            rt::RectTransform* root = CreatePopupRoot(name, parent);
            root->gameObject()->AddComponent<T>();
            return root->gameObject();
        });
    };
    RegisterPopupSettingsTemplate(loader);
    RegisterPopupHowtoPlayTemplate(loader);
    RegisterLobbyTutorialTemplate(loader);
    // The entry popups that nobody registers yet show and close as they are.
    if (!loader.HasTemplate("PopupDailyBonus")) simple(static_cast<PopupDailyBonus*>(nullptr), "PopupDailyBonus");
    if (!loader.HasTemplate("PopupRateUs")) simple(static_cast<PopupRateUs*>(nullptr), "PopupRateUs");
    RegisterPopupCrossPromotionTemplate(loader);
    // The first episode's start covers the lobby in black for a moment: a canvas of its own over the
    // lobby's interface, taking the touches while it stands.
    if (!loader.HasTemplate("NarrativeLobbyBlackBg"))
        loader.RegisterTemplate("NarrativeLobbyBlackBg", [](rt::Transform* parent) {
            rt::RectTransform* root = rt::RectTransform::Create("NarrativeLobbyBlackBg", parent);
            root->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
            rt::Canvas* canvas = root->gameObject()->AddComponent<rt::Canvas>();
            canvas->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
            canvas->SetSortingOrder(90);
            // The image has no sprite, so it is a plain fill, and it stretches over the whole
            // canvas at full opacity.
            Stretch("Black", root)->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 1};
            return root->gameObject();
        });
}

}  // namespace Brimlet
