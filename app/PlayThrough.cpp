#include "PlayThrough.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "characters/ScriptUI.h"
#include "episode/ChoiceTaskUI.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskScrollItem.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "lobby/LobbyTaskScrollList.h"
#include "lobby/LobbyTasks.h"
#include "lobby/LobbyTutorialManager.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/SkipUI.h"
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
#include "tables/Table_episode_prop.h"
#include "ui/PopupManager.h"
#include "userdata/LifeManager.h"
#include "userdata/TaskData.h"
#include "userdata/UserData.h"

namespace brimlet {
namespace {

using namespace Brimlet;

// Each phase of a level may take this many simulated frames before the run counts as stuck.
constexpr int64_t kPhaseFrames = 60 * 60 * 10;
// The player taps again at most this often, as a person would.
constexpr int kTapFrames = 20;

/// The hand of the lobby tutorial on screen, or none.
rt::Button* TutorialHand() {
    if (!LobbyTutorialManager::isPlaying || !LobbyTutorialManager::manager) return nullptr;
    for (const rt::Handle<LobbyTutorialItemBase>& item : LobbyTutorialManager::manager->arrItem)
        if (item && item->gameObject()->activeInHierarchy() && item->button) return item->button.Get();
    return nullptr;
}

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
    /// Presses a button the way a tap does, no more often than a player would. A lobby tutorial
    /// on screen takes every tap but its hand's, so the player presses the hand.
    bool Tap(rt::Button* button) {
        if (rt::Button* hand = TutorialHand()) button = hand;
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


bool Active(const rt::Component* part) { return part && part->gameObject()->activeInHierarchy(); }

// The first normal card whose price the coins cover, in the list's order.
LobbyTaskScrollItemNormal* AffordableCard(LobbyTasks& tasks) {
    if (!tasks.lobbyTaskScrollList) return nullptr;
    const int coin = UserData::Instance().commonData().coin();
    for (const rt::Handle<LobbyTaskScrollItem>& item : tasks.lobbyTaskScrollList->scrollItemList()) {
        if (!item || !Active(item.Get()) || !item->normal || !Active(item->normal.Get())) continue;
        LobbyTaskScrollItemNormal* card = item->normal.Get();
        if (card->row && card->row->price <= coin && Active(card->buttonCoin.Get())) return card;
    }
    return nullptr;
}

// What a paid task shows on its way: the option choice answered with its first option, the
// script and the completion replay skipped, the reward taken, other popups closed.
void AnswerTaskRun(Runner& runner) {
    Lobby* lobby = ShownLobby();
    AbstractPopup* top = TopPopup();
    if (PopupReward* reward = dynamic_cast<PopupReward*>(top)) {
        if (!reward->isReceiving() && runner.Ready()) reward->ReceiveReward();
    } else if (top) {
        if (runner.Ready()) top->AndroidBackButton();
    } else if (auto* choice = lobby ? dynamic_cast<ChoiceTaskUI*>(lobby->choiceTaskUI.Get()) : nullptr; choice && Active(choice)) {
        const bool first = !choice->arrChoiceItem.empty() && choice->arrChoiceItem.front() &&
                           choice->GetSelectNumber() == choice->arrChoiceItem.front()->index;
        if (!first && !choice->arrChoiceItem.empty() && choice->arrChoiceItem.front())
            runner.Tap(choice->arrChoiceItem.front()->buttonMenu.Get());
        else
            runner.Tap(choice->buttonApply.Get());
    } else if (lobby && lobby->skipUI && Active(lobby->skipUI.Get())) {
        runner.Tap(lobby->skipUI->button.Get());
    } else {
        CloseLobbyPopups(runner);
    }
}

bool Open(const std::string& task) {
    const std::vector<std::string>& open = UserData::Instance().taskData().currentTasks;
    return std::find(open.begin(), open.end(), task) != open.end();
}

// The lobby is still: no popup, story, choice or replay over it.
bool Settled() {
    if (!InLobby() || !AtHome() || TopPopup()) return false;
    Lobby* lobby = ShownLobby();
    return !HasView(lobby->eView(), Lobby::E_View::SKIP) && !(lobby->choiceTaskUI && Active(lobby->choiceTaskUI.Get()));
}

/// Pays and runs every task the coins cover through the task list, one line each; false when a
/// step stayed stuck.
bool RunTasks(Runner& runner, int& done) {
    // Each task spends coins, so the run ends; the bound only guards against a card that stays.
    for (int guard = 0; guard < 1000; ++guard) {
        const auto close = [&runner] { AnswerTaskRun(runner); };
        if (!runner.Until(Settled, close)) {
            std::printf("play-through: the lobby stayed behind a popup before the task list\n");
            return false;
        }
        Lobby* lobby = ShownLobby();
        auto* tasks = dynamic_cast<LobbyTasks*>(lobby->lobbyTasks.Get());
        LobbyUITasks* button = lobby->lobbyUI ? lobby->lobbyUI->GetUI<LobbyUITasks>() : nullptr;
        if (!tasks || !button) {
            std::printf("play-through: the lobby has no task list\n");
            return false;
        }
        const auto listed = [tasks] { return HasView(ShownLobby() ? ShownLobby()->eView() : Lobby::E_View::NONE, Lobby::E_View::TASK_UI) && Active(tasks); };
        if (!runner.Until(listed, [&runner, button] { runner.Tap(button->button.Get()); })) {
            std::printf("play-through: the task list never opened\n");
            return false;
        }
        // The cards slide in and a finished one goes away first.
        runner.Until([] { return false; }, {}, 90);
        LobbyTaskScrollItemNormal* card = AffordableCard(*tasks);
        if (!card) {
            if (!runner.Until([] { return InLobby() && !HasView(ShownLobby()->eView(), Lobby::E_View::TASK_UI); },
                              [&runner, tasks] { runner.Tap(tasks->buttonBack.Get()); })) {
                std::printf("play-through: the task list never closed\n");
                return false;
            }
            return true;
        }
        const std::string id = card->row->id;
        const rt::Handle<LobbyTaskScrollItemNormal> paid(card);
        // One tap pays: the card may still show while the coin flies.
        bool tapped = false;
        if (!runner.Until([&id] { return !Open(id); }, [&runner, &tapped, paid] {
                if (!tapped && paid) tapped = runner.Tap(paid->buttonCoin.Get());
                AnswerTaskRun(runner);
            })) {
            std::printf("task %s: stuck\n", id.c_str());
            return false;
        }
        if (!runner.Until(Settled, close)) {
            std::printf("task %s: the lobby never settled\n", id.c_str());
            return false;
        }
        ++done;
        std::printf("task %s: done\n", id.c_str());
        std::fflush(stdout);
    }
    return true;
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
    int played = 0, cleared = 0, tasksDone = 0;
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
        if (!RunTasks(runner, tasksDone)) {
            std::fflush(stdout);
            return 1;
        }
    }
    std::printf("play-through: %d levels, %d cleared, %d tasks done\n", played, cleared, tasksDone);
    std::fflush(stdout);
    return 0;
}

}  // namespace brimlet
