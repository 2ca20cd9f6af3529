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
#include "lobby/LobbyUIBlueprint.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/SkipUI.h"
#include "lobby/LobbyUILevelBall.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/GameRetryBoard.h"
#include "puzzle/scene/IngameUIManager.h"
#include "puzzle/scene/PopupGameFail.h"
#include "puzzle/scene/PopupGameQuit.h"
#include "puzzle/scene/PopupGameStart.h"
#include "puzzle/scene/PopupIngameOutOfMoves.h"
#include "puzzle/scene/PopupTutorial.h"
#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/UIIngameSetting.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/backend/headless/HeadlessBackend.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/TapCheck.h"
#include "startup/Container.h"
#include "startup/InitScreen.h"
#include "ui/SceneTransitionManagerRenew.h"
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
constexpr double kFrameRate = 60.0;
// The engine caps a frame at a third of a second, so waiting at this rate loses no time.
constexpr double kIdleFrameRate = 3.0;
// The longest wait in the lobby for a life, in simulated seconds.
constexpr double kLifeWaitSeconds = 2 * 60 * 60;
// A popup that shows no button to press this long is closed by the back key.
constexpr int64_t kUnansweredFrames = 60 * 5;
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
    explicit Runner(rt::Engine& engine) : _engine(engine), _clock(engine, kFrameRate) {}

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
    /// Steps like Until, at the few frames a second that the engine's longest frame allows: for
    /// a long wait in which nothing moves but the clocks.
    bool Idle(const std::function<bool()>& done, const std::function<void()>& each, double seconds) {
        _clock.SetFrameRate(kIdleFrameRate);
        const bool ended = Until(done, each, static_cast<int64_t>(seconds * kIdleFrameRate));
        _clock.SetFrameRate(kFrameRate);
        return ended;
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
        if (!button || _frame - _lastTap < kTapFrames || !rt::CheckTap(*button).pressable) return false;
        _lastTap = _frame;
        button->onClick.Raise();
        return true;
    }
    /// A popup showed its answer: the wait for one starts again.
    void Answered() { _unansweredSince = -1; }
    /// A popup shows nothing to press: true once it has done so for kUnansweredFrames.
    bool Unanswered() {
        if (_unansweredSince < 0) _unansweredSince = _frame;
        if (_frame - _unansweredSince < kUnansweredFrames) return false;
        _unansweredSince = -1;
        return true;
    }

private:
    rt::Engine& _engine;
    rt::SimulatedClock _clock;
    int64_t _frame = 0;
    int64_t _lastTap = -kTapFrames;
    int64_t _unansweredSince = -1;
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

// Why a tap would not press the button, for a stuck step's line.
std::string Why(const rt::Button* button) {
    if (!button) return "is missing";
    const rt::TapCheck check = rt::CheckTap(*button);
    return check.pressable ? "can be pressed" : "cannot be pressed: " + check.why;
}

// What stands on screen, for a stuck step's line.
std::string Describe() {
    std::string out;
    if (AbstractPopup* top = TopPopup()) out += " popup " + top->gameObjectName + ";";
    if (Lobby* lobby = ShownLobby()) out += " lobby view " + std::to_string(static_cast<int>(lobby->eView())) + ";";
    if (LobbyTutorialManager::isPlaying) out += " lobby tutorial;";
    return out;
}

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

// The answer a player gives to get past a popup: the first of these buttons it shows that a
// tap reaches. Taking a reward or a gift comes before closing; a question is answered "no".
constexpr std::string_view kAnswers[] = {"ButtonReceive", "ButtonContinue", "ButtonClaim", "ButtonOne",  "ButtonOkay",
                                         "ButtonX",       "ButtonClose",    "BtnClose",    "ButtonCancel", "ButtonBack",
                                         "ButtonNo",      "ButtonLeft",     "ButtonApply", "Bg",         "ButtonBG"};

// The button of that name below the popup that a tap would press now, or none.
rt::Button* Pressable(AbstractPopup& popup, std::string_view name) {
    for (rt::Button* button : popup.gameObject()->GetComponentsInChildren<rt::Button>(false))
        if (button->gameObject()->name() == name && rt::CheckTap(*button).pressable) return button;
    return nullptr;
}

rt::Button* AnswerButton(AbstractPopup& popup) {
    if (auto* offer = dynamic_cast<PopupIngameOutOfMoves*>(&popup)) {
        // Both offers declined, then Cancel on the retry board back to the lobby.
        const bool board = offer->retryPanel && offer->retryPanel->activeInHierarchy() && offer->retryBoard;
        rt::Button* button = board ? offer->retryBoard->buttonCancel.Get() : offer->btnClose.Get();
        return button && rt::CheckTap(*button).pressable ? button : nullptr;
    }
    if (auto* fail = dynamic_cast<PopupGameFail*>(&popup)) {
        rt::Button* cancel = fail->retryBoard ? fail->retryBoard->buttonCancel.Get() : nullptr;
        return cancel && rt::CheckTap(*cancel).pressable ? cancel : nullptr;
    }
    if (dynamic_cast<PopupTutorial*>(&popup)) {
        // Every button of a tutorial page, and its background, turns the page.
        for (rt::Button* button : popup.gameObject()->GetComponentsInChildren<rt::Button>(false))
            if (rt::CheckTap(*button).pressable) return button;
        return nullptr;
    }
    for (std::string_view name : kAnswers)
        if (rt::Button* button = Pressable(popup, name)) return button;
    return nullptr;
}

// Presses the popup's answer. One that shows nothing to press for a while is closed by the back
// key, once said on the output, so a run never waits behind it.
void AnswerPopup(Runner& runner, AbstractPopup& popup) {
    if (rt::Button* button = AnswerButton(popup)) {
        runner.Tap(button);
        runner.Answered();
        return;
    }
    if (!runner.Unanswered() || !popup.isApplyAndroidBackButton()) return;
    std::printf("play-through: %s showed nothing to press; the back key closed it\n", popup.gameObjectName.c_str());
    std::fflush(stdout);
    popup.AndroidBackButton();
}

// The player answers whatever a level shows.
void AnswerLevelPopups(Runner& runner) {
    if (AbstractPopup* top = TopPopup()) AnswerPopup(runner, *top);
}

// The level's menu of settings and Quit, or none.
UIIngameSetting* LevelMenu() {
    UIIngame* ui = IngameUIManager::HasInstance() ? IngameUIManager::Instance()->uiIngame.Get() : nullptr;
    return ui ? ui->UIIngameSetting.Get() : nullptr;
}

// A board that stays still is left as a player leaves it: the level's menu, its Quit, the quit
// question's Quit, and Cancel on the retry board.
void LeaveLevel(Runner& runner) {
    if (PopupGameQuit* question = Shown<PopupGameQuit>()) {
        runner.Tap(question->btnQuit.Get());
    } else if (TopPopup()) {
        AnswerLevelPopups(runner);
    } else if (UIIngameSetting* menu = LevelMenu()) {
        runner.Tap(menu->isOpened() ? menu->btnQuit.Get() : menu->btnMain.Get());
    }
}

// Taps the button unless a popup that came up meanwhile asks first; that one is answered.
void TapUnlessAsked(Runner& runner, rt::Button* button) {
    if (AbstractPopup* top = TopPopup()) AnswerPopup(runner, *top);
    else runner.Tap(button);
}

// The blueprint's off button while the blueprint stands over the lobby, or none.
rt::Button* BlueprintOff() {
    Lobby* lobby = ShownLobby();
    LobbyUIBlueprint* blueprint = lobby && lobby->lobbyUI ? lobby->lobbyUI->GetUI<LobbyUIBlueprint>() : nullptr;
    rt::Button* off = blueprint ? blueprint->buttonBlueprintOff.Get() : nullptr;
    return off && off->gameObject()->activeInHierarchy() ? off : nullptr;
}

// The lobby's entry popups (daily bonus, rate-us, starter pack...) are answered as they come,
// the story is skipped and the blueprint closed, as a player closes it to go on.
void CloseLobbyPopups(Runner& runner) {
    AbstractPopup* top = TopPopup();
    if (top && !dynamic_cast<PopupGameStart*>(top)) {
        AnswerPopup(runner, *top);
    } else if (Lobby* lobby = ShownLobby(); lobby && lobby->scriptUI && lobby->scriptUI->gameObject()->activeInHierarchy()) {
        if (auto* script = dynamic_cast<ScriptUI*>(lobby->scriptUI.Get()))
            if (!runner.Tap(script->buttonSkip.Get())) runner.Tap(script->buttonNext.Get());
    } else if (rt::Button* off = BlueprintOff()) {
        runner.Tap(off);
    }
}

/// No story, choice or blueprint stands over the lobby's level button.
bool AtHome() {
    Lobby* lobby = ShownLobby();
    if (!lobby) return false;
    const Lobby::E_View view = lobby->eView();
    const bool story = lobby->scriptUI && lobby->scriptUI->gameObject()->activeInHierarchy();
    return !story && !HasView(view, Lobby::E_View::SCRIPT) && !HasView(view, Lobby::E_View::CHOICE) && !BlueprintOff();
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

// What a paid task shows on its way: the option choice answered with its last option (a
// jewel-priced one where the task has it), the script and the completion replay skipped, the
// reward taken, other popups closed.
void AnswerTaskRun(Runner& runner) {
    Lobby* lobby = ShownLobby();
    AbstractPopup* top = TopPopup();
    if (top) {
        AnswerPopup(runner, *top);
    } else if (auto* choice = lobby ? dynamic_cast<ChoiceTaskUI*>(lobby->choiceTaskUI.Get()) : nullptr; choice && Active(choice)) {
        ChoicePropTaskItem* last = nullptr;
        for (const rt::Handle<ChoicePropTaskItem>& item : choice->arrChoiceItem)
            if (item && Active(item.Get())) last = item.Get();
        if (last && choice->GetSelectNumber() != last->index)
            runner.Tap(last->buttonMenu.Get());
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

/// Every level the tables hold has been cleared: the level button shows its lock, or the next
/// level is after the last record of the level table.
bool PastTheTables() {
    const CommonData& common = UserData::Instance().commonData();
    const LevelDataContainer* table = LevelDataLoader::HasInstance() ? LevelDataLoader::Instance()->normalTable() : nullptr;
    return !common.IsAbleToPlay() || (table && common.level > table->CachedMaxLevel());
}

// One step towards the level-start popup: whatever stands over the lobby is answered or closed
// first, then the level button is pressed. A lobby tutorial takes the tap on its hand, so the
// first launch runs its tutorials on the way: the task list, the first task, the level button.
void TowardsLevelStart(Runner& runner, LobbyUILevelBall& ball) {
    Lobby* lobby = ShownLobby();
    if (!lobby || Shown<PopupGameStart>()) return;
    if (!Settled()) {
        AnswerTaskRun(runner);
    } else if (HasView(lobby->eView(), Lobby::E_View::TASK_UI) && !TutorialHand()) {
        if (auto* tasks = dynamic_cast<LobbyTasks*>(lobby->lobbyTasks.Get())) runner.Tap(tasks->buttonBack.Get());
    } else {
        runner.Tap(ball.button.Get());
    }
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
        if (!runner.Until(listed, [&runner, button] { TapUnlessAsked(runner, button->button.Get()); })) {
            std::printf("play-through: the task list never opened\n");
            return false;
        }
        // The cards slide in and a finished one goes away first.
        runner.Until([] { return false; }, {}, 90);
        LobbyTaskScrollItemNormal* card = AffordableCard(*tasks);
        if (!card) {
            if (!runner.Until([] { return InLobby() && !HasView(ShownLobby()->eView(), Lobby::E_View::TASK_UI); },
                              [&runner, tasks] { TapUnlessAsked(runner, tasks->buttonBack.Get()); })) {
                std::printf("play-through: the task list never closed: its back button %s\n", Why(tasks->buttonBack.Get()).c_str());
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
        const DoneTask* record = UserData::Instance().taskData().GetDoneTask(UserData::Instance().episode, id);
        std::printf("task %s: done, option %d\n", id.c_str(), record ? record->selectNumber : -1);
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
        const auto home = [] { return InLobby() && AtHome() && !TopPopup(); };
        if (!runner.Until(home, close)) {
            std::printf("play-through: the lobby stayed behind a popup\n");
            return 1;
        }
        if (PastTheTables()) {
            std::printf("play-through: level %d is past the last level of the tables\n", UserData::Instance().commonData().level);
            break;
        }
        if (!LifeManager::Instance()->CheckLifeAvailable()) {
            // As a player would: the lobby stays open until the refill brings a life.
            std::printf("play-through: no life left; waiting in the lobby\n");
            std::fflush(stdout);
            if (!runner.Idle([home] { return LifeManager::Instance()->CheckLifeAvailable() && home(); }, close, kLifeWaitSeconds)) {
                std::printf("play-through: no life came back in the lobby:%s\n", Describe().c_str());
                return 1;
            }
        }
        const int level = UserData::Instance().commonData().level;
        LobbyUILevelBall* ball = ShownLobby()->lobbyUI ? ShownLobby()->lobbyUI->GetUI<LobbyUILevelBall>() : nullptr;
        const std::vector<std::string> open = UserData::Instance().taskData().currentTasks;
        if (!ball || !runner.Until([] { return Shown<PopupGameStart>() != nullptr; }, [&runner, ball] { TowardsLevelStart(runner, *ball); })) {
            std::printf("play-through: level %d: the level-start popup never opened:%s\n", level, Describe().c_str());
            return 1;
        }
        // A lobby tutorial on the way pays a task too.
        for (const std::string& task : open)
            if (!Open(task)) {
                ++tasksDone;
                std::printf("task %s: done\n", task.c_str());
            }
        if (shoot && played == 0) {
            // The popup's opening animation ends first.
            runner.Until([] { return false; }, {}, 60);
            shoot("start");
            runner.Until([] { return false; }, {}, 2);
        }
        if (!runner.Until([] { return PlayingEngine() != nullptr; }, [&runner] {
                if (PopupGameStart* start = Shown<PopupGameStart>()) runner.Tap(start->btnPlay.Get());
                else AnswerLevelPopups(runner);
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
            else if (InLobby()) going = false;  // the level was left before the player saw its end
            AnswerLevelPopups(runner);
            // Three moves in, or at the end of a shorter level while it still shows.
            if (!shot && (player.movesUsed() >= 3 || !going)) {
                shoot("level");
                shot = true;
            }
        });
        const std::string outcome = player.Outcome();
        const bool frozen = player.watchdogFired();
        if (!runner.Until(InLobby, [&runner, frozen] {
                if (frozen) LeaveLevel(runner);
                else AnswerLevelPopups(runner);
            })) {
            std::printf("level %d: %s, %d moves used; the lobby never came back:%s\n", level, outcome.c_str(), player.movesUsed(), Describe().c_str());
            if (frozen && LevelMenu()) std::printf("level %d: its menu (open %d) button %s, its Quit %s\n", level, LevelMenu()->isOpened(), Why(LevelMenu()->btnMain.Get()).c_str(), Why(LevelMenu()->btnQuit.Get()).c_str());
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
