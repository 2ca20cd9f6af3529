// The second episode's tasks paid as a player pays them, over the built content's lobby: a
// removal, two changes, an addition and the special prop, each through the task list's card,
// its choice bar or its places on the house, and its apply. Headless it checks what the player
// presses and sees at each step; with BRIM_GALLERY_DIR set, under a virtual display of a common
// laptop, each task's house before, during its choice and after is written there as a PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LobbyPopupFixture.h"
#include "characters/ScriptUI.h"
#include "episode/ChoiceSpecialTaskProp.h"
#include "episode/ChoiceTaskUI.h"
#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "episode/TaskInstalledPinContainer.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskScrollItem.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "lobby/LobbyTaskScrollItemSpecial.h"
#include "lobby/LobbyTaskScrollList.h"
#include "lobby/LobbyTasks.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIButtons.h"
#include "lobby/SkipUI.h"
#include "runtime/backend/sdl/SdlBackend.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Graphics.h"
#include "runtime/render/Sprite.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/TapCheck.h"
#include "support/PressButton.h"
#include "tables/Table_episode_prop.h"
#include "tables/Table_episode_special_prop.h"
#include "tables/TableManager.h"
#include "ui/PopupManager.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;
namespace fs = std::filesystem;

using brimtest::kScreenHeight;
using brimtest::kScreenWidth;
constexpr int kEpisode = 2;
constexpr int kFirstLevelOfEpisode = 21;

bool Active(const rt::Component* part) { return part && part->gameObject()->activeInHierarchy(); }

class TaskGalleryTest : public brimtest::LobbyPopupFixture {
protected:
    void SetUp() override {
        // A player come to the second episode: past the first levels and their tutorials, with
        // the coins and jewels for every task and the special level cleared.
        const auto records = [] {
            UserData& user = UserData::Instance();
            user.commonData().level = kFirstLevelOfEpisode;
            user.commonData().highestEpisode = kEpisode;
            user.episode = kEpisode;
            for (const Table_episode_propRow* row : TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(1))
                user.GetTaskData(row->id).SetDoneTask(1, DoneTask(row->id, 1));
            user.taskData().ClearCurrentTask();
            user.taskData().SetNewEpisode(kEpisode);
            for (int episode = 1; episode <= kEpisode; ++episode) user.taskData().RecordStartEpisode(episode);
            user.commonData().Set(E_Goods::COIN, 100000);
            user.commonData().Set(E_Goods::JEWEL, 1000);
            user.specialTaskData().AddClearedSpecialLevel(kEpisode, 2);
            ObserverManager::Instance().coin().Notify();
            ObserverManager::Instance().jewel().Notify();
        };
        if (const char* folder = std::getenv("BRIM_GALLERY_DIR"); folder && *folder) {
            shots_ = fs::path(folder) / "tasks";
            fs::create_directories(shots_);
            auto window = std::make_unique<rt::SdlBackend>("brimlet", 9, 16);
            ASSERT_TRUE(window->ok()) << "the pictures need a display (ctest starts one with xvfb-run)";
            window_ = window.get();
            OpenLobby("tasks", std::move(window), std::nullopt, kEpisode, records);
        } else {
            OpenLobby("tasks", std::make_unique<rt::HeadlessBackend>(), Screen(kScreenWidth, kScreenHeight), kEpisode, records);
        }
        ASSERT_TRUE(Until(Settled)) << "the lobby never settled";
    }

    // Presses the button as a tap does: through the headless input, or in the window where
    // the tap check finds it uncovered.
    bool Tap(rt::Button* button) {
        if (!window_) return brimtest::PressButton(static_cast<rt::HeadlessBackend&>(*engine_->backend()), *clock_, button);
        const rt::TapCheck check = button ? rt::CheckTap(*button) : rt::TapCheck{};
        EXPECT_TRUE(check.pressable) << (button ? rt::ObjectPath(button->gameObject()) : "a missing button") << ": " << check.why;
        if (!check.pressable) return false;
        button->onClick.Raise();
        clock_->AdvanceFrames(2);
        return true;
    }
    bool Until(const std::function<bool()>& done, const std::function<void()>& each = {}, int frames = 60 * 30) {
        for (int i = 0; i < frames && !done(); ++i) {
            if (each) each();
            clock_->AdvanceFrames(1);
        }
        return done();
    }
    void Shoot(const std::string& name) {
        if (!window_) return;
        window_->RequestScreenshot((shots_ / (name + ".png")).string());
        clock_->AdvanceFrames(1);
    }
    static Lobby& TheLobby() { return *Lobby::Instance(); }
    static ChoiceTaskUI& Choice() { return *dynamic_cast<ChoiceTaskUI*>(TheLobby().choiceTaskUI.Get()); }
    static StructureTask* Task(const std::string& id) {
        StructureEpisode* house = TheLobby().currentEpisode();
        return house ? house->GetStructureTask(id) : nullptr;
    }
    // Nothing stands over the home view: no popup, story, choice or replay.
    static bool Settled() {
        const Lobby::E_View view = TheLobby().eView();
        const bool popup = PopupManager::HasInstance() && PopupManager::Instance()->currentPopup() &&
                           PopupManager::Instance()->currentPopup()->gameObject()->activeInHierarchy();
        return view == Lobby::E_View::HOME && !popup && !Active(TheLobby().choiceTaskUI.Get()) && !Active(TheLobby().scriptUI.Get());
    }
    // The story and the replay on a task's way are skipped, as a player skips them.
    void SkipStory() {
        if (auto* script = dynamic_cast<ScriptUI*>(TheLobby().scriptUI.Get()); Active(script)) {
            clock_->Advance(1.0);  // the talking box comes in first
            rt::Button* skip = Active(script->buttonSkip.Get()) ? script->buttonSkip.Get() : script->buttonNext.Get();
            if (Active(skip) && rt::CheckTap(*skip).pressable) Tap(skip);
        } else if (Active(TheLobby().skipUI.Get()) && rt::CheckTap(*TheLobby().skipUI->button).pressable) {
            Tap(TheLobby().skipUI->button.Get());
        }
    }
    // The card's button in the open task list: the coin price of a normal task, "go" of a special.
    rt::Button* CardButton(const std::string& id) {
        auto* tasks = dynamic_cast<LobbyTasks*>(TheLobby().lobbyTasks.Get());
        if (!tasks || !tasks->lobbyTaskScrollList) return nullptr;
        for (const rt::Handle<LobbyTaskScrollItem>& item : tasks->lobbyTaskScrollList->scrollItemList()) {
            if (!Active(item.Get())) continue;
            if (Active(item->normal.Get()) && item->normal->row && item->normal->row->id == id) return item->normal->buttonCoin.Get();
            if (Active(item->special.Get()) && item->special->row && item->special->row->id == id) return item->special->buttonGo.Get();
        }
        return nullptr;
    }
    // Opens the task list and presses the task's card.
    void Pay(const std::string& id) {
        LobbyUITasks* list = TheLobby().lobbyUI->GetUI<LobbyUITasks>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(Tap(list->button.Get())) << "the task list's button";
        clock_->Advance(1.5);  // the cards slide in
        rt::Button* card = CardButton(id);
        ASSERT_NE(card, nullptr) << "no card of " << id << " in the list; open: " << [] {
            std::string open;
            for (const std::string& task : UserData::Instance().taskData().currentTasks) open += task + " ";
            return open;
        }();
        ASSERT_TRUE(Tap(card)) << "the card of " << id;
    }
    // The lobby interface's buttons that stand on the screen, by path.
    static std::vector<std::string> InterfaceOnScreen() {
        std::vector<std::string> out;
        const rt::ScreenMetrics& screen = rt::Graphics::Current().screen();
        for (rt::Button* button : TheLobby().lobbyUI->gameObject()->GetComponentsInChildren<rt::Button>(false)) {
            const rt::Vec2 at = rt::CheckTap(*button).at;
            if (at.x > 0 && at.y > 0 && at.x < static_cast<float>(screen.width) && at.y < static_cast<float>(screen.height))
                out.push_back(rt::ObjectPath(button->gameObject()));
        }
        return out;
    }
    // Whether the image is drawn with its sprite, at a size a player can see.
    static bool Seen(const rt::Image& image) {
        for (const rt::DrawCommand* command : rt::Graphics::Current().drawList().ScreenCommands())
            if (command->source == image.gameObject()->InstanceId()) return command->bounds.width >= 40 && command->bounds.height >= 40;
        return false;
    }

    fs::path shots_;
    rt::SdlBackend* window_ = nullptr;
};

TEST_F(TaskGalleryTest, EachWayOfTaskIsPaidChosenAndShownInTheHouse) {
    struct Case {
        const char* id;
        const char* way;
        int options;  ///< the option cards of its choice; 0: no choice bar
        int chosen;   ///< the option the player takes
    };
    const Case cases[] = {
        {"002_01", "remove", 0, 0},
        {"002_02", "change", 2, 2},
        {"002_03", "change", 3, 1},
        {"002_04", "add", 2, 2},
        {"sp_002_01", "special", 0, 2},
    };
    UserData& user = UserData::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " (" + c.way + ")");
        const std::string shot = std::string(c.id) + "-" + c.way;
        Shoot(shot + "-1-before");
        // Nothing of the interface covers another of its controls.
        for (const char* path : {"Top/Setting", "Bottom/Tasks", "Bottom/LevelBall"}) {
            rt::Transform* control = TheLobby().lobbyUI->transform()->Find(path);
            ASSERT_NE(control, nullptr) << path;
            const rt::TapCheck check = rt::CheckTap(*control->gameObject()->GetComponent<rt::Button>());
            EXPECT_TRUE(check.pressable) << path << ": " << check.why;
        }
        ASSERT_NO_FATAL_FAILURE(Pay(c.id));
        const bool special = std::string_view(c.id).starts_with("sp_");
        if (c.options > 0) {
            ASSERT_TRUE(Until([] { return Active(&Choice()) && Choice().buttonApply; }, [this] { SkipStory(); })) << "the choice bar never opened";
            clock_->Advance(1.0);  // the bar's slide
            EXPECT_EQ(InterfaceOnScreen(), std::vector<std::string>{}) << "the lobby's interface stays over the choice";
            int shown = 0;
            for (const rt::Handle<ChoicePropTaskItem>& item : Choice().arrChoiceItem) {
                if (!Active(item.Get())) continue;
                ++shown;
                SCOPED_TRACE("option " + std::to_string(item->index));
                ASSERT_TRUE(item->imageIcon && item->imageIcon->sprite);
                EXPECT_EQ(item->imageIcon->sprite->name, "task_" + std::string(c.id) + "_" + std::to_string(item->index));
                EXPECT_TRUE(Seen(*item->imageIcon)) << "its icon is not drawn at a size the player sees";
                ASSERT_TRUE(Tap(item->buttonMenu.Get()));
                EXPECT_EQ(Choice().GetSelectNumber(), item->index);
            }
            EXPECT_EQ(shown, c.options);
            ASSERT_TRUE(Tap(Choice().arrChoiceItem.at(static_cast<size_t>(c.chosen - 1))->buttonMenu.Get()));
            clock_->Advance(0.5);
            EXPECT_TRUE(Task(c.id)->transTask->Find(std::to_string(c.chosen))->gameObject()->activeSelf()) << "the preview";
            Shoot(shot + "-2-choice");
            ASSERT_TRUE(Tap(Choice().buttonApply.Get())) << "apply";
        } else if (special) {
            ChoiceSpecialTaskProp* places = Choice().choiceSpecialTaskProp.Get();
            ASSERT_TRUE(Until([places] { return Active(places); }, [this] { SkipStory(); })) << "the places never showed";
            clock_->Advance(1.0);
            ASSERT_TRUE(Tap(places->arrChoiceItem.at(static_cast<size_t>(c.chosen - 1))->buttonMenu.Get())) << "the place";
            clock_->Advance(0.5);
            Shoot(shot + "-2-choice");
            ASSERT_TRUE(Tap(Choice().buttonApply.Get())) << "apply";
        } else {
            // A removal has no choice: its old object is cleaned away, or shrinks in a puff.
            const auto effect = [] {
                const rt::DrawList& drawn = rt::Graphics::Current().drawList();
                return drawn.FindObject("EffectCleaningSet") || drawn.FindObject("EffectRemoveTask");
            };
            ASSERT_TRUE(Until(effect, [this] { SkipStory(); })) << "no cleaning or puff is drawn";
            clock_->Advance(0.3);
            Shoot(shot + "-2-removing");
        }
        ASSERT_TRUE(Until([&] { return user.GetTaskData(c.id).GetDoneTask(kEpisode, c.id) != nullptr && Settled(); }, [this] { SkipStory(); }))
            << "the task never ended in the home view";
        clock_->Advance(1.0);
        Shoot(shot + "-3-after");
        if (c.chosen > 0) {
            EXPECT_EQ(user.GetTaskData(c.id).GetDoneTask(kEpisode, c.id)->selectNumber, c.chosen);
        }
    }
    // The interior place shows a pin over each done task that has options to change to.
    rt::Transform* interior = TheLobby().lobbyUI->transform()->Find("Bottom/Place/Interior");
    ASSERT_NE(interior, nullptr);
    ASSERT_TRUE(Tap(interior->gameObject()->GetComponent<rt::Button>())) << "the interior place";
    clock_->Advance(1.5);
    Shoot("interior-pins");
    const TaskInstalledPinContainer* pins = TheLobby().currentEpisode()->pinContainer.Get();
    ASSERT_NE(pins, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TaskInstalledPin* pin = pins->GetPin(c.id);
        if (c.options == 0 && !std::string_view(c.id).starts_with("sp_")) {
            EXPECT_EQ(pin, nullptr) << "a task of one option has nothing to change";
            continue;
        }
        ASSERT_NE(pin, nullptr);
        const rt::TapCheck check = rt::CheckTap(*pin->buttonChange);
        EXPECT_TRUE(check.pressable) << check.why;
    }

    // A pin opens its task's choice again, now with Cancel, which puts the done option back.
    ASSERT_TRUE(Tap(pins->GetPin("002_02")->buttonChange.Get())) << "the pin of 002_02";
    ASSERT_TRUE(Until([] { return Active(&Choice()) && Active(Choice().buttonCancel.Get()); })) << "the change's choice never opened";
    clock_->Advance(1.0);
    ASSERT_TRUE(Tap(Choice().arrChoiceItem.at(0)->buttonMenu.Get()));
    clock_->Advance(0.5);
    EXPECT_TRUE(Task("002_02")->transTask->Find("1")->gameObject()->activeSelf()) << "the preview";
    Shoot("002_02-change-again-choice");
    ASSERT_TRUE(Tap(Choice().buttonCancel.Get())) << "cancel";
    ASSERT_TRUE(Until([] { return !Active(&Choice()); }));
    clock_->Advance(1.0);
    EXPECT_TRUE(Task("002_02")->transTask->Find("2")->gameObject()->activeSelf()) << "the done option is back";
    EXPECT_FALSE(Task("002_02")->transTask->Find("1")->gameObject()->activeSelf());
    EXPECT_EQ(user.GetTaskData("002_02").GetDoneTask(kEpisode, "002_02")->selectNumber, 2);
}

}  // namespace
