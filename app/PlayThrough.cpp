#include "PlayThrough.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "characters/ScriptUI.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUILevelBall.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "puzzle/scene/PopupTutorial.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/ui/Button.h"
#include "shop/PopupReward.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"
#include "startup/SceneTransitionManagerRenew.h"
#include "ui/PopupManager.h"
#include "userdata/LifeManager.h"
#include "userdata/UserData.h"

namespace brimlet {
namespace {

using namespace Brimlet;

// Each phase of a level may take this many simulated frames before the run counts as stuck.
constexpr int64_t kPhaseFrames = 60 * 60 * 10;
// The player taps again at most this often, as a person would.
constexpr int kTapFrames = 20;

class Runner {
public:
    explicit Runner(rt::Engine& engine) : _engine(engine), _clock(engine, 60.0) {}

    /// Steps frames until `done`, doing `each` after every frame; false when the phase ran out.
    bool Until(const std::function<bool()>& done, const std::function<void()>& each = {}, int64_t frames = kPhaseFrames) {
        for (int64_t i = 0; i < frames && !_engine.quitRequested(); ++i) {
            if (done()) return true;
            _clock.AdvanceFrames(1);
            ++_frame;
            if (each) each();
        }
        return done();
    }
    /// Steps with the wall clock as the limit: the boot waits on the server in real time.
    bool UntilRealtime(const std::function<bool()>& done, std::chrono::seconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until && !_engine.quitRequested()) {
            if (done()) return true;
            _clock.AdvanceFrames(1);
            ++_frame;
            std::this_thread::yield();
        }
        return done();
    }
    /// Presses a button the way a tap does, no more often than a player would.
    bool Tap(rt::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy() || !button->interactable()) return false;
        if (_frame - _lastTap < kTapFrames) return false;
        _lastTap = _frame;
        button->onClick.Raise();
        return true;
    }
    bool Ready() {
        if (_frame - _lastTap < kTapFrames) return false;
        _lastTap = _frame;
        return true;
    }

private:
    rt::Engine& _engine;
    rt::SimulatedClock _clock;
    int64_t _frame = 0;
    int64_t _lastTap = -kTapFrames;
};

AbstractPopup* TopPopup() {
    if (!PopupManager::HasInstance()) return nullptr;
    AbstractPopup* top = PopupManager::Instance()->currentPopup();
    return top && top->gameObject()->activeInHierarchy() ? top : nullptr;
}

template <class T>
T* Shown() {
    return dynamic_cast<T*>(TopPopup());
}

InitScreen* Title() { return Container::HasInstance() ? Container::Instance()->initScreen.Get() : nullptr; }

Lobby* ShownLobby() { return Lobby::HasInstance() && Lobby::Instance()->IsShow() ? Lobby::Instance() : nullptr; }

bool InLobby() {
    SceneTransitionManagerRenew* transitions = SceneTransitionManagerRenew::HasInstance() ? SceneTransitionManagerRenew::Instance() : nullptr;
    const bool settled = !transitions || (!transitions->IsShow() && transitions->currentSceneType() == SceneType::E_LOBBY);
    return settled && ShownLobby() != nullptr;
}

GameEngine* PlayingEngine() {
    if (!IngameScene::HasInstance() || !IngameScene::Instance()->IsShow()) return nullptr;
    GameEngine* engine = IngameScene::Instance()->gameEngine.Get();
    return engine && engine->state() != GameEngine::E_EngineState::STANDBY && engine->board() ? engine : nullptr;
}

// The active button of that name below a popup, such as its retry board's Cancel.
rt::Button* ActiveButton(AbstractPopup& popup, std::string_view name) {
    for (rt::Button* button : popup.gameObject()->GetComponentsInChildren<rt::Button>(false))
        if (button->gameObject()->name() == name) return button;
    return nullptr;
}

// The player answers whatever a level shows: the tutorial pages by the back key, the offer of
// moves declined, the retry board cancelled, the reward taken.
void AnswerLevelPopups(Runner& runner) {
    if (PopupTutorial* tutorial = Shown<PopupTutorial>()) {
        if (runner.Ready()) tutorial->AndroidBackButton();
    } else if (PopupIngameOutOfMoves* offer = Shown<PopupIngameOutOfMoves>()) {
        if (rt::Button* cancel = ActiveButton(*offer, "ButtonCancel")) runner.Tap(cancel);
        else runner.Tap(offer->btnClose.Get());
    } else if (PopupGameFail* fail = Shown<PopupGameFail>()) {
        runner.Tap(ActiveButton(*fail, "ButtonCancel"));
    } else if (PopupReward* reward = Shown<PopupReward>()) {
        if (!reward->isReceiving() && runner.Ready()) reward->ReceiveReward();
    }
}

// The lobby's entry popups (daily bonus, rate-us, starter pack...) are closed as they come, and
// the story is skipped.
void CloseLobbyPopups(Runner& runner) {
    AbstractPopup* top = TopPopup();
    if (top && !dynamic_cast<PopupGameStart*>(top)) {
        if (runner.Ready()) top->AndroidBackButton();
    } else if (Lobby* lobby = ShownLobby(); lobby && lobby->scriptUI && lobby->scriptUI->gameObject()->activeInHierarchy()) {
        if (auto* script = dynamic_cast<ScriptUI*>(lobby->scriptUI.Get()))
            if (!runner.Tap(script->buttonSkip.Get())) runner.Tap(script->buttonNext.Get());
    }
}

/// No story or choice stands over the lobby's level button.
bool AtHome() {
    Lobby* lobby = ShownLobby();
    if (!lobby) return false;
    const Lobby::E_View view = lobby->eView();
    const bool story = lobby->scriptUI && lobby->scriptUI->gameObject()->activeInHierarchy();
    return !story && !HasView(view, Lobby::E_View::SCRIPT) && !HasView(view, Lobby::E_View::CHOICE);
}

}  // namespace

int RunPlayThrough(rt::Engine& engine, int levels, std::function<void(const char* moment)> shoot) {
    Runner runner(engine);
    const bool booted = runner.UntilRealtime([] { return Title() && Title()->step() == InitScreen::E_Step::COMPLETE; }, std::chrono::seconds(60));
    if (!booted) {
        std::printf("play-through: the boot stayed before its end\n");
        return 1;
    }
    Title()->OnClickStart();
    if (!runner.Until([] { return !Title() && InLobby(); })) {
        std::printf("play-through: the lobby never showed\n");
        return 1;
    }
    int played = 0, cleared = 0;
    for (; played < levels; ++played) {
        const auto close = [&runner] { CloseLobbyPopups(runner); };
        if (!runner.Until([] { return InLobby() && AtHome() && !TopPopup(); }, close)) {
            std::printf("play-through: the lobby stayed behind a popup\n");
            return 1;
        }
        if (!LifeManager::Instance()->CheckLifeAvailable()) {
            std::printf("play-through: no life left\n");
            break;
        }
        const int level = UserData::Instance().commonData().level;
        LobbyUILevelBall* ball = ShownLobby()->lobbyUI ? ShownLobby()->lobbyUI->GetUI<LobbyUILevelBall>() : nullptr;
        if (!ball || !runner.Until([] { return Shown<PopupGameStart>() != nullptr; }, [&runner, ball] { runner.Tap(ball->button.Get()); })) {
            std::printf("play-through: level %d: the level-start popup never opened\n", level);
            return 1;
        }
        if (shoot && played == 0) {
            // The popup's opening animation ends first.
            runner.Until([] { return false; }, {}, 60);
            shoot("start");
            runner.Until([] { return false; }, {}, 2);
        }
        if (!runner.Until([] { return PlayingEngine() != nullptr; }, [&runner] {
                if (PopupGameStart* start = Shown<PopupGameStart>()) runner.Tap(start->btnPlay.Get());
            })) {
            std::printf("play-through: level %d: the puzzle never started\n", level);
            return 1;
        }
        GameEngine* game = PlayingEngine();
        LevelAutoplay player(*game);
        bool going = true;
        bool shot = !shoot || played > 0;
        runner.Until([&] { return !going; }, [&] {
            if (PlayingEngine() == game) going = player.Step();
            AnswerLevelPopups(runner);
            if (!shot && player.movesUsed() >= 3) {
                shoot("level");
                shot = true;
            }
        });
        const std::string outcome = player.Outcome();
        if (!runner.Until(InLobby, [&runner] { AnswerLevelPopups(runner); })) {
            std::printf("level %d: %s, %d moves used; the lobby never came back\n", level, outcome.c_str(), player.movesUsed());
            return 1;
        }
        if (outcome == "cleared") ++cleared;
        std::printf("level %d: %s, %d moves used\n", level, outcome.c_str(), player.movesUsed());
        std::fflush(stdout);
    }
    std::printf("play-through: %d levels, %d cleared\n", played, cleared);
    std::fflush(stdout);
    return 0;
}

}  // namespace brimlet
