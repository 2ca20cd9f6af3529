// The window as a player meets it on a laptop or desktop screen: it opens at the largest size of
// the game's shape that the display holds, and every control the game offers on the way from
// the title screen through the story and the lobby into the first level lies inside it. Run by
// ctest under a virtual display of each size; a window made wide shows the game letterboxed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>

#include "characters/PopupChangeName.h"
#include "characters/ScriptUI.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIBlueprint.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupTutorial.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Log.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/backend/sdl/SdlBackend.h"
#include "runtime/render/AspectFit.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "sound/SoundTemplates.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"
#include "startup/SceneLoader.h"
#include "ui/SceneTransitionManagerRenew.h"
#include "ui/CoverManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "userdata/PlayerPrefsManager.h"

namespace {

using namespace Brimlet;
namespace fs = std::filesystem;

// Runs the whole game on an engine that owns a real SDL window and moves it on with a simulated
// clock. The helpers fall into three groups: finding where a button lies and what covers it,
// pushing mouse events into SDL as a player would, and picking the next thing to click. The one
// test strings these together, and the checks share the reported failures and a count of the
// buttons looked at, which is tested at the end.
class WindowFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs for several display sizes apart when they go on at the same
        // time; a shared folder would mix their saves.
        dataDir_ = fs::temp_directory_path() / ("brimlet-window-" + std::to_string(getpid()));
        fs::create_directories(dataDir_);
        rt::SetLogSink([](rt::LogLevel, std::string_view) {});
        auto window = std::make_unique<rt::SdlBackend>("brimlet", 9, 16);
        ASSERT_TRUE(window->ok()) << "runs under a display (ctest starts it with xvfb-run)";
        // Taken before the move below hands the window to the engine. The pointer holds as long as
        // engine_ does.
        window_ = window.get();
        rt::EngineConfig config;
        config.dataDir = dataDir_;
        config.contentDir = BRIM_APP_CONTENT_DIR;
        config.seed = 1;
        engine_ = std::make_unique<rt::Engine>(config, std::move(window));
        clock_ = std::make_unique<rt::SimulatedClock>(*engine_, 60.0);
        RegisterSoundTemplates(engine_->assets());
        RegisterStartupTemplates(engine_->assets());
        RegisterStartupScenes(engine_->scenes());
        PlayerPrefsManager::SetUID("uid");
        CheckPopupTemplates(engine_->assets());
        // The walk below expects what a first launch shows, such as the name popup, so no progress
        // may be left over.
        PlayerPrefsManager::Reset();
    }
    void TearDown() override {
        // The level's engine object is destroyed first and given a frame to go, while the clock
        // and the engine still run.
        if (IngameScene::HasInstance() && IngameScene::Instance()->gameEngine) {
            rt::Destroy(IngameScene::Instance()->gameEngine->gameObject());
            clock_->AdvanceFrames(1);
        }
        // The clock refers to the engine, so it goes before it.
        clock_.reset();
        engine_.reset();
        // Put back after the engine is gone, so that what its shutdown logs still meets the quiet
        // sink.
        rt::SetLogSink({});
        std::error_code ec;
        // With an error code a folder that can't be removed doesn't throw out of the teardown.
        fs::remove_all(dataDir_, ec);
    }

    // Frames in simulated time; the boot's server checks fail in real time, there being no server.
    template <class Done>
    bool RunUntil(Done done, int frames = 6000) {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // The default of 6000 frames, at a millisecond of sleep for each, gives the real-time
        // failures at least six seconds.
        for (int i = 0; i < frames && !done(); ++i) {
            clock_->AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asks once more, so that a condition met by the very last frame counts. For this `done`
        // must bear being called again after it has held.
        return done();
    }

    // The button's rectangle on the game's screen, in pixels from the lower left.
    static rt::Rect OnScreen(const rt::Canvas& canvas, const rt::Button& button) {
        const auto* rect = dynamic_cast<const rt::RectTransform*>(button.transform());
        // A button without a RectTransform gives an empty rectangle at the origin.
        if (!rect) return {};
        rt::Vec3 corners[4];
        rect->GetWorldCorners(corners);
        // The bounds start inside out, so the first corner sets all four. Taking the smallest and
        // largest over the four corners also gives the right box for a turned or mirrored button,
        // whose first corner need not be the lower left.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const rt::Vec3& c : corners) {
            const rt::Vec2 p = canvas.WorldToScreen(c);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        return rt::Rect::MinMax(x0, y0, x1, y1);
    }

    // What a tap at `at` reaches first: the canvas on top that has a graphic there.
    static const rt::Canvas* CanvasOnTop(rt::Vec2 at, std::string* what = nullptr) {
        std::vector<rt::Graphic*> hits;
        for (rt::Canvas* canvas : rt::Canvas::RootCanvasesTopFirst()) {
            // The list is reused from canvas to canvas; emptied here, its front belongs to the
            // canvas now asked.
            hits.clear();
            canvas->Raycast(at, hits);
            if (hits.empty()) continue;
            // Left as it was when nothing is hit, so a caller's empty string stays empty.
            if (what) *what = Path(*hits.front());
            return canvas;
        }
        return nullptr;
    }

    // The lobby's interface slides its bars off the screen while a story or a view stands over
    // the house, and back when it ends.
    static bool SlidAway(const rt::Button& button) {
        const LobbyUI* ui = button.gameObject()->GetComponentInParent<LobbyUI>();
        // A button that belongs to no LobbyUI can't have slid away with its bars.
        if (!ui) return false;
        if (ui->eVisibleState() != E_VisibleState::SHOW) return true;
        // The state may already say SHOW while the bars are still moving. A bar at rest has y = 0;
        // if either is elsewhere, the buttons of this interface are left out until a later pass.
        for (const char* bar : {"Top", "Bottom"})
            if (const auto* rect = dynamic_cast<const rt::RectTransform*>(ui->transform()->Find(bar)); rect && rect->anchoredPosition().y != 0)
                return true;
        return false;
    }

    // Every button that takes taps now lies inside the screen, which lies inside the window. A
    // button under another layer (the title screen over the lobby, a popup or a cover) is not
    // one the player can reach at this moment.
    void ExpectControlsInside(const std::string& moment) {
        // A frame runs before the measuring, so that changes made since the last one can take
        // effect.
        clock_->AdvanceFrames(1);
        const rt::ScreenMetrics& screen = engine_->graphics().screen();
        const rt::PixelRect view = window_->viewport();
        // The game's screen must have exactly the size of the viewport. That is why it is enough
        // below to compare buttons with the screen.
        EXPECT_EQ(screen.width, view.w);
        EXPECT_EQ(screen.height, view.h);
        constexpr float kSlack = 1;  // a rounded pixel at the edge
        for (rt::Canvas* canvas : rt::Canvas::RootCanvasesTopFirst()) {
            for (rt::Button* button : canvas->gameObject()->GetComponentsInChildren<rt::Button>(false)) {
                if (!button->enabled() || !button->interactable() || SlidAway(*button)) continue;
                const rt::Rect r = OnScreen(*canvas, *button);
                // The button's centre, moved to the closest pixel of the screen: with a width of
                // 432, a centre at x = -40 becomes 0 and one at 500 becomes 431. Unclamped, a
                // button off the edge would find no canvas at its centre and be reported even
                // while a popup covers everything.
                const rt::Vec2 nearest{std::clamp(r.center().x, 0.0f, static_cast<float>(screen.width) - 1),
                                       std::clamp(r.center().y, 0.0f, static_cast<float>(screen.height) - 1)};
                // Where no canvas has a graphic, the button is still checked.
                if (const rt::Canvas* top = CanvasOnTop(nearest); top && top != canvas) continue;
                const bool inside = r.x >= -kSlack && r.y >= -kSlack && r.xMax() <= static_cast<float>(screen.width) + kSlack &&
                                    r.yMax() <= static_cast<float>(screen.height) + kSlack;
                // The lobby is checked on many passes, so a button is reported once for a moment
                // and name. The insert stands after the test for being inside, so buttons that fit
                // leave no entry.
                if (!inside && reported_.insert(moment + button->gameObject()->name()).second)
                    ADD_FAILURE() << moment << ": " << Path(*button) << " at (" << r.x << ", " << r.y << ") size " << r.width << " x "
                                  << r.height << " leaves the " << screen.width << " x " << screen.height << " screen";
                // Counts the buttons that passed the filters above, fitting or not. The test's
                // last line needs it above zero, or filters that skipped everything would look
                // like success.
                ++checked_;
            }
        }
    }

    // Joins the names from the root down to the component, putting each parent in front: a label
    // may give "Canvas/Panel/ButtonNext/Text". Click relies on a child's path beginning with its
    // parent's.
    static std::string Path(const rt::Component& c) {
        std::string path = c.gameObject()->name();
        for (const rt::Transform* t = c.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        return path;
    }

    // A click of the mouse on the button's middle, through the window's own events.
    void Click(const rt::Button& button) {
        // Climbs from the nearest canvas to the root one, because CanvasOnTop compares root
        // canvases. Each step of the loop starts at the parent's object; starting at the canvas
        // itself would find the same canvas again.
        rt::Canvas* canvas = button.gameObject()->GetComponentInParent<rt::Canvas>();
        while (canvas && !canvas->isRootCanvas()) canvas = canvas->transform()->parent()->gameObject()->GetComponentInParent<rt::Canvas>();
        // Ends this click and not the test; Play still returns its moment.
        ASSERT_NE(canvas, nullptr);
        const rt::Vec2 at = OnScreen(*canvas, button).center();
        std::string what;
        EXPECT_NE(CanvasOnTop(at, &what), nullptr);
        // The graphic in front may be the button's own or that of a child such as its label, whose
        // path starts with the button's. Anything else in front would take the click instead.
        EXPECT_TRUE(what.starts_with(Path(button))) << Path(button) << " is under " << what;
        const rt::PixelRect view = window_->viewport();
        // Press and release are pushed in separate frames, so the game sees the button held down
        // before it is let go.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = view.x + static_cast<int>(at.x);
            // SDL counts y downwards from the window's top, the game upwards from the lower edge
            // of its screen. With a viewport at y = 10 and 640 high, a point 100 above the lower
            // edge lands at 10 + 640 - 100 = 550.
            e.button.y = view.y + view.h - static_cast<int>(at.y);
            // SDL copies the event into its queue, so the local may go out of scope.
            SDL_PushEvent(&e);
            clock_->AdvanceFrames(1);
        }
        clock_->AdvanceFrames(2);
    }

    // With BRIM_WINDOW_SHOTS set to a folder, a picture of the window at each moment, to look at.
    void Shoot(const std::string& moment) {
        const char* folder = std::getenv("BRIM_WINDOW_SHOTS");
        // The insert comes last, so a moment is marked as taken only when there is a folder. The
        // lobby loop can therefore call this on every pass and get one picture.
        if (!folder || !*folder || !shot_.insert(moment).second) return;
        const rt::ScreenMetrics& screen = engine_->graphics().screen();
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        window_->RequestScreenshot((fs::path(folder) / (moment + "-" + size + ".png")).string());
        // The request is followed by a frame at once, before the test changes what is on the
        // screen.
        clock_->AdvanceFrames(1);
    }

    // The first popup of type T that is active and says it is shown, or null. A handle whose popup
    // is gone gives a null pointer, which dynamic_cast passes on as null.
    template <class T>
    static T* Shown() {
        if (!PopupManager::HasInstance()) return nullptr;
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (auto* p = dynamic_cast<T*>(popup.Get()); p && p->gameObject()->activeInHierarchy() && p->isShow()) return p;
        return nullptr;
    }
    // Null both before the container exists and once the title screen is gone. A wait for the
    // title's end must therefore ask for the container as well.
    static InitScreen* Title() { return Container::HasInstance() ? Container::Instance()->initScreen.Get() : nullptr; }
    static bool Active(const rt::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    // One click of the player on what the first launch asks for; a name for the moment, or
    // empty when nothing asks.
    std::string Play() {
        // The order matters, as several of these can be up at once: a lobby tutorial goes first,
        // then the name popup, the story and the lobby view. A tutorial with no active item that
        // has a button lets the later ones have their turn.
        if (LobbyTutorialManager::isPlaying && LobbyTutorialManager::manager) {
            for (const rt::Handle<LobbyTutorialItemBase>& item : LobbyTutorialManager::manager->arrItem)
                if (item && item->gameObject()->activeInHierarchy() && item->button) {
                    Click(*item->button);
                    return "a lobby tutorial";
                }
        }
        if (PopupChangeName* name = Shown<PopupChangeName>()) {
            // The name is set on the field directly; only the apply button goes through the mouse.
            name->textName->SetText("Robin");
            Click(*name->buttonApply);
            return "the name popup";
        }
        if (ScriptUI* script = ScriptUI::Lobby(); script && script->isPlaying()) {
            Click(*script->buttonNext);
            return "the story";
        }
        if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI) {
            LobbyUIBlueprint* blueprint = Lobby::Instance()->lobbyUI->GetUI<LobbyUIBlueprint>();
            if (blueprint && Active(blueprint->buttonBlueprintOff.Get())) {
                Click(*blueprint->buttonBlueprintOff);
                return "the first lobby view";
            }
        }
        return {};
    }

    fs::path dataDir_;
    // Not owned: the engine holds the window.
    rt::SdlBackend* window_ = nullptr;
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<rt::SimulatedClock> clock_;
    // The moment and name pairs already reported, and the moments already photographed.
    std::set<std::string> reported_, shot_;
    int checked_ = 0;
};

TEST_F(WindowFitTest, TheWindowFitsTheDisplayAndEveryControlOnTheWayToTheFirstLevelLiesInsideIt) {
    SDL_Rect usable{};
    // The usable bounds leave out what the desktop keeps for itself, such as a taskbar.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const rt::PixelRect frame = window_->windowFrame();
    SCOPED_TRACE("display " + std::to_string(usable.w) + " x " + std::to_string(usable.h));
    EXPECT_GE(frame.x, usable.x);
    EXPECT_GE(frame.y, usable.y);
    EXPECT_LE(frame.x + frame.w, usable.x + usable.w);
    EXPECT_LE(frame.y + frame.h, usable.y + usable.h);
    // Holds for displays wider than the game's shape, where the height is the limit. A usable area
    // of 1366 x 768 asks for a height of 768 and a width near 768 * 9 / 16 = 432.
    EXPECT_EQ(frame.h, usable.h) << "as tall as the display lets it be";
    // The tolerance amounts to one pixel of width: at a height of 768, widths from 431 to 433
    // pass.
    EXPECT_NEAR(static_cast<double>(frame.w) / frame.h, 9.0 / 16.0, 1.0 / frame.h);

    (void)engine_->scenes().LoadScene(SceneLoader::SPLASH);
    // A finished title is not enough; while a cover is shown, the click on the start button would
    // land on the cover.
    ASSERT_TRUE(RunUntil([] { return Title() && Title()->step() == InitScreen::E_Step::COMPLETE && !CoverManager::IsShowInHierarchy(); }));
    ExpectControlsInside("the title screen");
    Shoot("title");
    Click(*Title()->buttonStart);
    ASSERT_TRUE(RunUntil([] { return Container::HasInstance() && !Title(); }));

    std::set<std::string> seen;
    // At a quarter of a second for each pass, this allows 500 simulated seconds, besides the
    // frames that the clicks run. A walk that gets stuck ends in the checks below instead of
    // looping forever.
    for (int i = 0; i < 2000 && SceneTransitionManagerRenew::Instance()->currentSceneType() != SceneType::E_INGAME; ++i) {
        clock_->Advance(0.25);
        // Nothing can be reached under a cover, so the pass only lets time go by.
        if (CoverManager::IsShowInHierarchy()) continue;
        ExpectControlsInside("the lobby");
        // While a tutorial plays, this popup is left to Play, which clicks the item the tutorial
        // shows.
        if (PopupGameStart* start = Shown<PopupGameStart>(); start && !LobbyTutorialManager::isPlaying) {
            seen.insert("the level-start popup");
            Shoot("level-start");
            Click(*start->btnPlay);
            continue;
        }
        if (ScriptUI* script = ScriptUI::Lobby(); script && script->isPlaying()) Shoot("story");
        if (Lobby::HasInstance() && Lobby::Instance()->lobbyUI && !LobbyTutorialManager::isPlaying) {
            // Taken on the pass on which Play clicks this button, since the view is gone
            // afterwards.
            LobbyUIBlueprint* blueprint = Lobby::Instance()->lobbyUI->GetUI<LobbyUIBlueprint>();
            if (blueprint && Active(blueprint->buttonBlueprintOff.Get())) Shoot("lobby");
        }
        const std::string moment = Play();
        if (!moment.empty()) seen.insert(moment);
    }
    // The match is exact. Each of the four must have come up, and the level-start popup must not
    // have been met outside a tutorial, as that would add a fifth entry.
    EXPECT_EQ(seen, (std::set<std::string>{"a lobby tutorial", "the first lobby view", "the name popup", "the story"}));
    ASSERT_EQ(SceneTransitionManagerRenew::Instance()->currentSceneType(), SceneType::E_INGAME);

    ASSERT_TRUE(RunUntil([] { return Shown<PopupTutorial>() && !CoverManager::IsShowInHierarchy(); }));
    ExpectControlsInside("the level's tutorial");
    // Clicks through the pages until the popup is no longer shown; the popup is looked up anew
    // each time, so no pointer is kept past its closing.
    while (PopupTutorial* tutorial = Shown<PopupTutorial>()) {
        rt::Button* next = nullptr;
        for (rt::Button* b : tutorial->gameObject()->GetComponentsInChildren<rt::Button>(false))
            if (b->gameObject()->name() == "ButtonNext") next = b;
        ASSERT_NE(next, nullptr);
        Click(*next);
        clock_->Advance(0.5);
    }
    // The buttons of the level are measured once it is the player's turn, with another second for
    // what is still moving.
    ASSERT_TRUE(RunUntil([] {
        return IngameScene::HasInstance() && IngameScene::Instance()->gameEngine &&
               IngameScene::Instance()->gameEngine->state() == ::GameEngine::E_EngineState::USERTURN;
    }));
    clock_->Advance(1);
    ExpectControlsInside("the level");
    Shoot("level");

    // The player drags the window wide: the game keeps its shape between black bars and its
    // controls stay inside.
    SDL_Window* sdl = SDL_GetWindowFromID(1);
    ASSERT_NE(sdl, nullptr);
    SDL_SetWindowSize(sdl, 900, 600);
    // The height is the limit here: 600 * 9 / 16 = 337.5, so the game takes about 337 of the 900
    // pixels and the bars take the rest.
    const rt::PixelRect letterbox = rt::FitAspect({0, 0, 900, 600}, 9, 16);
    // The new size reaches the backend through window events, so the viewport is awaited and not
    // compared at once.
    EXPECT_TRUE(RunUntil([&] { return window_->viewport() == letterbox; }, 600))
        << "the screen is " << window_->viewport().w << " x " << window_->viewport().h;
    ExpectControlsInside("a wide window");
    Shoot("wide");
    EXPECT_GT(checked_, 0) << "the buttons were found";
}

}  // namespace
