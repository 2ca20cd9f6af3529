// Travelling between episodes: the selector's cards and controls, the lobby's next-episode
// button, and episode 4 fetched from the devserver and moved to, also through a download cut
// short by the server.
#include <type_traits>

#include "EpisodeTravelFixture.h"
#include "download/PopupResourceDownload.h"
#include "lobby/LobbyUI.h"
#include "lobby/LobbyUIDownload.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Carousel.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/Text.h"
#include "tables/Table_episode_prop.h"
#include "ui/CoverManager.h"
#include "ui/PopupCommon.h"

namespace {

using namespace traveltest;

// Episode numbers count from 1 and carousel cards from 0, so the card of episode n is found at
// index n - 1: episode 4 is Card(popup, 3). SetHighest, SetEpisode and ShowDirectly take the
// episode number, while Select, Card and selectedIndex work with the index.
class EpisodeTravelTest : public EpisodeTravelFixture {
protected:
    // Waits for the show task before it looks the popup up. A failure is only recorded here and
    // does not stop the test, so the caller asserts on the returned handle before using it.
    rt::Handle<PopupEpisodeMove> Open() {
        const rt::Task<rt::Handle<PopupEpisodeMove>> task = PopupManager::Instance()->Show<PopupEpisodeMove>();
        EXPECT_TRUE(Await(task));
        rt::Handle<PopupEpisodeMove> popup = Loaded<PopupEpisodeMove>();
        EXPECT_TRUE(popup);
        return popup;
    }
    // Gives null when the carousel has no cell at this index.
    static EpisodeMoveScrollItem* Card(PopupEpisodeMove& popup, int index) {
        rt::GameObject* cell = popup.scroller->CellAt(index);
        return cell ? cell->GetComponent<EpisodeMoveScrollItem>() : nullptr;
    }
    // Reads the part's own switch and not its visibility on screen, because activeSelf ignores
    // inactive parents. An empty handle counts as off. The branch is picked at compile time: a
    // GameObject is asked directly, a component through the object it sits on.
    template <class T>
    static bool On(const rt::Handle<T>& part) {
        if constexpr (std::is_same_v<T, rt::GameObject>) return part && part->activeSelf();
        else return part && part->gameObject()->activeSelf();
    }
    // Looks for one cover type among those held, so covers of other types do not disturb the
    // answer.
    static bool CoverHeld(CoverManager::E_Type type) {
        for (CoverManager::E_Type held : CoverManager::Instance()->listCallee())
            if (held == type) return true;
        return false;
    }
    void SetHighest(int episode) { UserData::Instance().commonData().highestEpisode = episode; }
    // The result starts as false, so a task that never delivers reads as a failed load. The extra
    // frame lets the callback run while `ok`, which it captures by reference, still exists.
    bool LoadsEpisode(int episode) {
        const rt::Task<bool> task = lobby().SetEpisode(episode);
        bool ok = false;
        task.Then([&ok](bool b) { ok = b; });
        Await(task);
        AdvanceFrames(1);
        return ok;
    }
    // Also answers false while no episode is loaded, which lets Settle poll it during a move.
    bool AtEpisode(const char* name) {
        return lobby().currentEpisode() && lobby().currentEpisode()->gameObject()->name() == name;
    }
    // Episode 3 finished and paid for: the move popup takes the player on to episode 4.
    void FinishEpisode3AndOpenTheNext() {
        FinishEpisode(3);
        SetHighest(3);
        ASSERT_TRUE(LoadsEpisode(3));
        // Raised only after episode 3 is loaded and before the popup opens: the player still
        // stands in episode 3, but card 3 now belongs to the highest episode and shows its
        // in-progress button instead of the lock.
        SetHighest(4);
        rt::Handle<PopupEpisodeMove> popup = Open();
        ASSERT_TRUE(popup);
        // The popup starts on the finished episode's card, index 2, and scrolls to index 3 by
        // itself, with dragging off at the start.
        popup->MoveNextEpisode(3);
        EXPECT_EQ(popup->selectedIndex(), 2);
        EXPECT_FALSE(popup->scroller->draggable);
        Advance(1.0);
        EXPECT_EQ(popup->selectedIndex(), 3) << "scrolled on to episode 4";
        EXPECT_EQ(PopupEpisodeMove::categoryForEvent, "Episode Select");
        EpisodeMoveScrollItem* card = Card(*popup, 3);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(On(card->buttonInProgress));
        EXPECT_FALSE(On(card->goLock));
        // Episode 4 is not stored yet, so its button leads to the download popup and not straight
        // to the move.
        Press(card->buttonInProgress);
        Settle([&] { return Shown<PopupResourceDownload>(); });
        Advance(1.0);
        EXPECT_EQ(Loaded<PopupResourceDownload>()->type(), AssetBundleManager::E_Type::NEW_EPISODE_FORCE);
    }
    // Passes over the finished bundle and its manifest, so the caller checks separately whether
    // the bundle itself may exist. Other names that begin with episode004 fail, as do .part and
    // .tmp files of any bundle: "episode004.part" fails the first two checks,
    // "episode004.manifest" none.
    void ExpectNoPartialBundles() {
        for (const auto& entry : fs::recursive_directory_iterator(storedResources())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.rfind("episode004", 0) == 0 && name != "episode004.manifest" && name != "episode004", false) << name;
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
        }
    }
};

TEST_F(EpisodeTravelTest, FinishEpisode3DownloadEpisode4AndMoveThere) {
    FinishEpisode3AndOpenTheNext();
    Press(Loaded<PopupResourceDownload>()->buttonDownload);
    // One press covers both the download and the move, so the wait ends only when the new house is
    // the lobby's current episode.
    Settle([&] { return AtEpisode("Episode004"); });
    EXPECT_EQ(UserData::Instance().episode, 4);
    EXPECT_TRUE(AssetBundleManager::Instance()->resourceAssets()->IsDownloadedAssetBundle("episode004"));
    EXPECT_TRUE(fs::exists(storedResources() / "episode004"));
    // Existence alone would also hold for a file cut short, so the stored bundle is compared with
    // the served one too.
    EXPECT_EQ(Of(storedResources() / "episode004"), Of(servedResources() / "episode004"));
    Advance(4.0);
    EXPECT_FALSE(Shown<PopupEpisodeMove>());
    EXPECT_FALSE(Shown<PopupResourceDownload>());
}

TEST_F(EpisodeTravelTest, ADownloadCutShortIsAnErrorKeepsNoPartOfTheBundleAndTheRetryMovesThere) {
    FinishEpisode3AndOpenTheNext();
    // The fault is set after the download popup has opened, so only the bundle's own transfer
    // meets it.
    Inject("episode004", bundletest::Fault::Cut);
    Press(Loaded<PopupResourceDownload>()->buttonDownload);
    rt::Handle<PopupCommon> box;
    Settle([&] {
        // Fetched anew at each poll, so `box` holds the popup once the wait ends. A loaded popup
        // may still be hidden, hence the test for activeInHierarchy.
        box = Loaded<PopupCommon>();
        return box && box->gameObject()->activeInHierarchy();
    });
    EXPECT_EQ(box->descText->text(), LocalString(PopupResourceDownload::kFailId));
    EXPECT_TRUE(AtEpisode("Episode003"));
    EXPECT_FALSE(fs::exists(storedResources() / "episode004"));
    ExpectNoPartialBundles();

    // Clearing the faults lets the retry through, and clearing the counts makes the single hit
    // expected below belong to the retry alone.
    ClearFaultsAndHits();
    Advance(1.0);
    // The error box's button starts the retry itself; the download button is not pressed again.
    box->OnOneButton();
    Settle([&] { return AtEpisode("Episode004"); });
    EXPECT_EQ(Hits("episode004"), 1);
    EXPECT_EQ(Of(storedResources() / "episode004"), Of(servedResources() / "episode004"));
}

TEST_F(EpisodeTravelTest, CardsLocksComingSoonAndTheCountClampedToTheEpisodesThatExist) {
    // Highest episode 3, current episode 2 and episode 1 finished give each card its own state:
    // index 0 can be moved to and is stamped, index 2 is in progress, index 3 is locked and index
    // 4 is the coming-soon card.
    SetHighest(3);
    UserData::Instance().episode = 2;
    FinishEpisode(1);
    rt::Handle<PopupEpisodeMove> popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowDirectly(1);
    AdvanceFrames(2);
    EXPECT_EQ(popup->scroller->cellCount(), 5) << "four episodes and the coming-soon card";
    EXPECT_FALSE(On(popup->buttonPrev)) << "the first card has no previous";
    EXPECT_TRUE(On(popup->buttonNext));
    EpisodeMoveScrollItem* first = Card(*popup, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(On(first->buttonMove));
    EXPECT_TRUE(On(first->imageStamp)) << "episode 1 is done";
    EXPECT_EQ(first->textCode->text(), "EP.01");

    popup->scroller->Select(4, false);
    Advance(0.5);
    EXPECT_TRUE(On(popup->buttonPrev));
    EXPECT_FALSE(On(popup->buttonNext)) << "the coming-soon card has no next";
    EpisodeMoveScrollItem* soon = Card(*popup, 4);
    EpisodeMoveScrollItem* locked = Card(*popup, 3);
    ASSERT_TRUE(soon && locked);
    EXPECT_TRUE(On(soon->goComingSoon));
    EXPECT_EQ(soon->textCity->text(), LocalString("ComingSoon"));
    EXPECT_FALSE(On(soon->textCode));
    // Neither card offers a way in: both the move and the in-progress button must be off.
    for (EpisodeMoveScrollItem* card : {soon, locked}) {
        EXPECT_FALSE(On(card->buttonMove));
        EXPECT_FALSE(On(card->buttonInProgress));
    }
    EXPECT_TRUE(On(locked->goLock));
    EXPECT_EQ(locked->imageScreenshot->color, locked->matGray);
    popup->scroller->Select(2, false);
    AdvanceFrames(2);
    // The in-progress button follows the highest episode, 3, and not the current one, which is 2
    // here.
    EpisodeMoveScrollItem* current = Card(*popup, 2);
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(On(current->buttonInProgress)) << "the highest episode";
    EXPECT_FALSE(On(current->buttonMove));

    // More episodes on the server than in the tables: only the ones that exist get cards.
    GameConfig::option.MAX_STAGE = 9;
    // ShowDirectly has to run again for a new MAX_STAGE to reach the carousel. The count is the
    // smaller of MAX_STAGE and the four existing episodes, plus the coming-soon card: 9 gives 4 +
    // 1 = 5, and 3 gives 3 + 1 = 4.
    popup->ShowDirectly(1);
    EXPECT_EQ(popup->scroller->cellCount(), 5);
    GameConfig::option.MAX_STAGE = 3;
    popup->ShowDirectly(1);
    EXPECT_EQ(popup->scroller->cellCount(), 4);
}

TEST_F(EpisodeTravelTest, TheCardsShowTheirFetchedPictures) {
    SetHighest(2);
    rt::Handle<PopupEpisodeMove> popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowDirectly(1);
    EpisodeMoveScrollItem* card = Card(*popup, 0);
    ASSERT_NE(card, nullptr);
    // The picture's object stays off until its texture has been fetched, so its switch serves as
    // the signal to wait for.
    Settle([&] { return card->imageScreenshot->gameObject()->activeSelf(); });
    EXPECT_TRUE(card->imageScreenshot->texture);
    EXPECT_TRUE(fs::exists(EpisodeBgDownloader::GetFileFullPath(1, 1)));
}

TEST_F(EpisodeTravelTest, NextCoversTapsUntilTheCarouselHasSettledOnTheNewCard) {
    SetHighest(3);
    rt::Handle<PopupEpisodeMove> popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowDirectly(1);
    Advance(1.0);
    Press(popup->buttonNext);
    EXPECT_EQ(popup->selectedIndex(), 1);
    // The index changes at once on the press, but the cover stays while the carousel is still
    // moving: held 0.3 s after the tap, released by 0.5 s. The previous button is pressed only
    // after that.
    Advance(0.3);
    EXPECT_TRUE(CoverHeld(CoverManager::E_Type::MOVE_EPISODE_BUTTON)) << "a second tap now lands on the cover";
    Advance(0.2);
    EXPECT_FALSE(CoverHeld(CoverManager::E_Type::MOVE_EPISODE_BUTTON));
    Press(popup->buttonPrev);
    EXPECT_EQ(popup->selectedIndex(), 0);
}

TEST_F(EpisodeTravelTest, OpenedForAForcedDownloadItCannotBeLeft) {
    SetHighest(4);
    rt::Handle<PopupEpisodeMove> popup = Open();
    ASSERT_TRUE(popup);
    // Opens on the card of episode 4, index 3, with every exit tried below closed: back, previous,
    // next, dragging and a tap anywhere.
    popup->ForceDownload(4);
    AdvanceFrames(2);
    EXPECT_EQ(popup->selectedIndex(), 3);
    EXPECT_EQ(PopupEpisodeMove::categoryForEvent, "Title");
    EXPECT_FALSE(On(popup->buttonBack));
    EXPECT_FALSE(On(popup->buttonPrev));
    EXPECT_FALSE(On(popup->buttonNext));
    EXPECT_FALSE(popup->scroller->draggable);
    EXPECT_FALSE(popup->closePopup->buttonAnywhere->interactable());
    // The device's back button is called directly, and the second that follows gives a wrongly
    // started closing time to finish before the popup is checked.
    popup->AndroidBackButton();
    Advance(1.0);
    EXPECT_TRUE(Shown<PopupEpisodeMove>());
}

TEST_F(EpisodeTravelTest, TheCurrentEpisodesButtonOnlyClosesAndAStoredEpisodeMovesAtOnce) {
    SetHighest(3);
    ASSERT_TRUE(LoadsEpisode(3));
    rt::Handle<PopupEpisodeMove> popup = Open();
    ASSERT_TRUE(popup);
    popup->ShowDirectly(3);
    Advance(1.0);
    // The lobby already stands in episode 3, so there is nothing to load and the press only closes
    // the popup.
    Press(Card(*popup, 2)->buttonInProgress);
    Advance(1.0);
    EXPECT_FALSE(Shown<PopupEpisodeMove>());
    EXPECT_TRUE(AtEpisode("Episode003"));

    popup = Open();
    popup->ShowDirectly(3);
    // Index 1 is episode 2, below the highest episode, so its card carries the move button.
    popup->scroller->Select(1, false);
    Advance(1.0);
    Press(Card(*popup, 1)->buttonMove);
    Settle([&] { return AtEpisode("Episode002"); });
    EXPECT_FALSE(Shown<PopupResourceDownload>()) << "a shipped episode needs no download";
}

// ---- the lobby's next-episode button

class LobbyUIDownloadTest : public EpisodeTravelFixture {
protected:
    void SetUp() override {
        EpisodeTravelFixture::SetUp();
        // The lobby's own button, on its side column.
        button_ = lobby().lobbyUI->GetUI<LobbyUIDownload>();
        ASSERT_TRUE(button_);
    }
    // Starts from an empty record, so the cases of one test do not add up. The first `count` tasks
    // in table order are marked done; `count` must not exceed the episode's number of rows.
    void DoneTasks(int episode, int count) {
        auto& dic = UserData::Instance().taskData().GetDoneTaskDic(episode);
        dic.clear();
        const auto& rows = TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(episode);
        for (int i = 0; i < count; ++i) UserData::Instance().taskData().SetDoneTask(episode, DoneTask(rows[i]->id, 0));
    }
    bool ButtonShown() const { return button_->gameObject()->activeSelf(); }
    rt::Handle<LobbyUIDownload> button_;
};

TEST_F(LobbyUIDownloadTest, ShownPastHalfOfTheTasksWhileTheNextEpisodeIsWantedAndMissing) {
    EXPECT_FALSE(ButtonShown()) << "hidden from creation";
    const int rows3 = static_cast<int>(TableManager::Instance()->Getepisode_prop()->GetEpisodeRowList(3).size());
    // With an odd number of tasks rows3 / 2 would round down and "exactly half" would really test
    // less than half.
    ASSERT_EQ(rows3 % 2, 0);
    struct Case {
        const char* name;
        int highest, maxStage, done;
        bool shown;
    };
    // The boundary is strict: with 10 tasks, 5 done would keep the button hidden and 6 would show
    // it. In the last case all tasks are done, but MAX_STAGE 3 leaves no episode 4 to fetch.
    const Case cases[] = {
        {"exactly half", 3, 4, rows3 / 2, false},
        {"one more than half", 3, 4, rows3 / 2 + 1, true},
        {"episode 2 never", 2, 4, 6, false},
        {"the last episode", 3, 3, rows3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::Instance().commonData().highestEpisode = c.highest;
        GameConfig::option.MAX_STAGE = c.maxStage;
        DoneTasks(c.highest, c.done);
        button_->CheckDownload();
        EXPECT_EQ(ButtonShown(), c.shown);
    }
}

TEST_F(LobbyUIDownloadTest, APressFetchesTheNextEpisodeManuallyAndHidesTheButtonOnceStored) {
    UserData::Instance().commonData().SetHighestEpisode(3);
    // Six finished tasks are more than half of episode 3, which the button needs to appear.
    DoneTasks(3, 6);
    button_->CheckDownload();
    ASSERT_TRUE(ButtonShown());
    Press(button_->button);
    EXPECT_FALSE(button_->button->interactable()) << "disabled while its request is checked";
    Settle([&] { return Shown<PopupResourceDownload>(); });
    Advance(1.0);
    rt::Handle<PopupResourceDownload> popup = Loaded<PopupResourceDownload>();
    // The manual type marks a download the player asked for, and its popup has an X to leave by.
    EXPECT_EQ(popup->type(), AssetBundleManager::E_Type::NEW_EPISODE_MANUALLY);
    EXPECT_TRUE(popup->buttonX->gameObject()->activeSelf());
    Press(popup->buttonDownload);
    Settle([&] { return AssetBundleManager::Instance()->resourceAssets()->IsDownloadedAssetBundle("episode004"); });
    // CheckDownload is not called again here: the button has to notice the stored bundle and hide
    // by itself within two frames.
    AdvanceFrames(2);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(button_->IsNeedToCheckNextEpisode());
}

}  // namespace
