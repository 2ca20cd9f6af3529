/*
 * Drives the common message box the way a player does: it shows the box through PopupManager, sets
 * a layout or text, then taps drawn buttons or presses the back key and checks which action ran.
 * ShowBox has to come before each use, because showing clears the actions of the previous use and
 * resets the title. Labels come from a small string table written in SetUp, so the expected texts
 * depend on those rows. The large box and its tap-anywhere area are covered too, and a separate
 * test checks the order and completion of the notice queue.
 */
#include "ui/PopupCommon.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "tables/TablesFixture.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "ui/ScreenCanvas.h"
#include "ui/SequenceNotice.h"

namespace {

using namespace Brimlet;
using B = PopupCommon::E_Button;

class PopupCommonTest : public brimtest::TablesFixture {
protected:
    // The table is written before Load reads it. Each row holds a key, a Korean text and an
    // English text, and the tests expect the English one. The row 130004 supplies the text shown
    // for a key that has no row. CoverManager goes under the canvas because showing a popup raises
    // the input cover.
    void SetUp() override {
        TablesFixture::SetUp();
        WriteTable("stringtable",
                   "1,확인,OK,,,,,,,\n2,취소,Cancel,,,,,,,\n3,재시도,Retry,,,,,,,\n7,나중에,Later,,,,,,,\n"
                   "270011,업데이트,Update,,,,,,,\nNotice,알림,Notice,,,,,,,\nQuitAsk,종료?,Quit the game?,,,,,,,\n"
                   "130004,-,(missing),,,,,,,\n");
        Load();
        rt::AssetLoader& loader = engine().assets();
        RegisterUiTemplates(loader);
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        // The game's popup canvas, laid out at the interface's design size.
        AddScreenCanvas(canvas->gameObject(), kPopupsSortingOrder);
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        loader.Instantiate("CoverManager", canvas);
    }

    // Shows the box and lets its show finish, so it takes taps.
    rt::Handle<PopupCommon> ShowBox() {
        // Show gives a task that may need several frames to load the popup. The handle is taken
        // from the task once it is done and stays empty if the load failed, so a test asserts on
        // its first box.
        auto task = PopupManager::Instance()->Show<PopupCommon>();
        for (int i = 0; i < 10 && !task.IsDone(); ++i) AdvanceFrames(1);
        rt::Handle<PopupCommon> box;
        task.Then([&](rt::Handle<PopupCommon> p) { box = p; });
        Advance(1.0);  // the board scales in under the input cover
        return box;
    }

    // Taps the named object where it is drawn, as a player does.
    void TapObject(const std::string& name) {
        // The frame before the lookup redraws the screen, so the draw list reflects the latest
        // layout. An object that is hidden has no draw command and fails here by name. The tap
        // goes to the centre of the drawn bounds, and two more frames let the input reach the
        // button and its action take effect.
        AdvanceFrames(1);
        const rt::DrawCommand* shown = engine().graphics().drawList().FindObject(name);
        ASSERT_NE(shown, nullptr) << name << " is not shown";
        backend().Tap({shown->bounds.x + shown->bounds.width / 2, shown->bounds.y + shown->bounds.height / 2});
        AdvanceFrames(2);
    }

    // The back key as the scene container hands it to the top popup.
    void PressBack(PopupCommon& box) {
        // Both conditions are read before the call, so a box that is already hidden gets no back
        // key, just as if it were no longer the top popup.
        if (box.isShow() && box.isApplyAndroidBackButton()) box.AndroidBackButton();
        AdvanceFrames(1);
    }

    // Asks for the state in the hierarchy, so a button under a hidden group counts as not shown
    // even if its own flag is set. An empty handle counts as not shown too.
    static bool Active(const rt::Handle<rt::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(PopupCommonTest, LayoutsShowTheirButtonsWithLabelsFromTheStringTable) {
    rt::Handle<PopupCommon> box = ShowBox();
    ASSERT_TRUE(box);
    struct Case {
        B layout;
        bool single, pair;
        const char *one, *left, *right;
    };
    const Case cases[] = {
        {B::OK, true, false, "OK", "", ""},           {B::RETRY, true, false, "Retry", "", ""},
        {B::UPDATE, true, false, "Update", "", ""},   {B::CANCEL_OK, false, true, "", "Cancel", "OK"},
        {B::CANCEL_RETRY, false, true, "", "Cancel", "Retry"}, {B::NO_UPDATE, false, true, "", "Later", "Update"},
        {B::NONE, false, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        // The labels are cleared before each layout so that a text left from the case before
        // cannot satisfy this one. It also shows that Set writes only the labels of the buttons it
        // shows: the others must still be empty.
        box->textOne->SetText("");
        box->textLeft->SetText("");
        box->textRight->SetText("");
        box->Set(c.layout, nullptr, nullptr);
        EXPECT_EQ(Active(box->buttonOne), c.single);
        EXPECT_EQ(Active(box->buttonLeft), c.pair);
        EXPECT_EQ(Active(box->buttonRight), c.pair);
        EXPECT_EQ(box->textOne->text(), c.one);
        EXPECT_EQ(box->textLeft->text(), c.left);
        EXPECT_EQ(box->textRight->text(), c.right);
    }
    // A value out of range changes neither buttons nor labels.
    box->Set(B::UPDATE, nullptr);
    // The layout before it was UPDATE, so its single button and its label must survive the bad
    // value. The bad value is reported as a problem rather than ignored in silence.
    box->Set(static_cast<B>(9), nullptr);
    EXPECT_TRUE(Active(box->buttonOne));
    EXPECT_EQ(box->textOne->text(), "Update");
    EXPECT_FALSE(problems().empty());
}

TEST_F(PopupCommonTest, TwoButtonsTheBackKeyIsCancelAndTheRightButtonAnswers) {
    int cancels = 0, quits = 0;
    rt::Handle<PopupCommon> box = ShowBox();
    ASSERT_TRUE(box);
    // The cancel action is null on purpose: the left button must still close the box, and the quit
    // action must not run.
    box->TwoButtonWithStringtable("QuitAsk", nullptr, [&] { ++quits; });
    TapObject("ButtonLeft");  // shown, so drawn: the text too
    EXPECT_FALSE(box->isShow());
    EXPECT_EQ(quits, 0);

    box = ShowBox();
    box->TwoButton("Quit?", nullptr, [&] { ++quits; });
    PressBack(*box);
    EXPECT_FALSE(box->isShow());
    EXPECT_EQ(quits, 0);

    box = ShowBox();
    // With both actions set, a tap on the right button must run only its own action and then hide
    // the box.
    box->TwoButton("Quit?", [&] { ++cancels; }, [&] { ++quits; });
    AdvanceFrames(1);
    EXPECT_NE(engine().graphics().drawList().FindText("Quit?"), nullptr);
    TapObject("ButtonRight");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(box->isShow());
}

TEST_F(PopupCommonTest, OneButtonActionRunsOnceByButtonOrBackKey) {
    int runs = 0;
    rt::Handle<PopupCommon> box = ShowBox();
    ASSERT_TRUE(box);
    box->OneButton("Saved", [&] { ++runs; });
    PressBack(*box);
    PressBack(*box);  // hidden and cleared: nothing
    EXPECT_EQ(runs, 1);

    box = ShowBox();
    // No row has this key, so the description shows the text of row 130004 instead of an empty
    // box. The action is bound all the same.
    box->OneButtonWithStringtable("NoSuchRow", [&] { ++runs; });
    EXPECT_EQ(box->descText->text(), "(missing)");
    TapObject("ButtonOne");
    EXPECT_EQ(runs, 2);
    // Calls the handler directly, since a hidden button cannot be tapped. The count must stay at
    // 2, because the answer before it used up the action.
    box->OnOneButton();  // the action was cleared
    EXPECT_EQ(runs, 2);
}

TEST_F(PopupCommonTest, ShowClearsTheActionsAndResetsTheTitle) {
    int runs = 0;
    rt::Handle<PopupCommon> box = ShowBox();
    ASSERT_TRUE(box);
    box->OneButton("first", [&] { ++runs; });
    box->SetTitle("Before");
    // The box is still open with an action and a title of its own. Showing it again must drop
    // both, or the next user of the shared box would run the action of the last one.
    box = ShowBox();  // shown again before an answer
    EXPECT_EQ(box->textTitle->text(), "Notice");
    box->SetTitle("After");
    AdvanceFrames(1);
    EXPECT_EQ(box->textTitle->text(), "After");
    box->OnOneButton();
    EXPECT_EQ(runs, 0);
}

TEST_F(PopupCommonTest, TimedCloseHidesWithoutButtonsAndAReuseCancelsIt) {
    rt::Handle<PopupCommon> box = ShowBox();
    ASSERT_TRUE(box);
    // A float selects the timed form of Set, which shows no buttons. With a limit of 2.0 s the box
    // is still open after 1.9 s and closed after 2.1 s.
    box->SetText("Wait").Set(2.0f);
    EXPECT_FALSE(Active(box->buttonOne) || Active(box->buttonLeft) || Active(box->buttonRight));
    Advance(1.9);
    EXPECT_TRUE(box->isShow());
    Advance(0.2);
    EXPECT_FALSE(box->isShow());

    // A box reused before its time is not closed by the old timer.
    box = ShowBox();
    // This one-second timer is still running when the box is shown again. ShowBox and the wait at
    // the end together take far longer than a second, so a timer that had survived would have
    // closed the box.
    box->Set(1.0f);
    box = ShowBox();
    box->OneButton("Next");
    Advance(2.0);
    EXPECT_TRUE(box->isShow());
}

TEST_F(PopupCommonTest, LargeBoxAndTapAnywhereClose) {
    auto showLarge = [&] {
        auto task = PopupManager::Instance()->Show<PopupCommonLarge>();
        for (int i = 0; i < 10 && !task.IsDone(); ++i) AdvanceFrames(1);
        rt::Handle<PopupCommonLarge> shown;
        task.Then([&](rt::Handle<PopupCommonLarge> p) { shown = p; });
        Advance(1.0);
        return shown;
    };
    rt::Handle<PopupCommonLarge> large = showLarge();
    ASSERT_TRUE(large);
    large->OneButtonWithStringtable("QuitAsk");
    AdvanceFrames(1);
    EXPECT_NE(engine().graphics().drawList().FindText("Quit the game?"), nullptr);

    // A clear area behind the board, as the popups that close on a tap outside lay it out.
    rt::RectTransform* area = rt::RectTransform::Create("Anywhere", large->transform());
    // Anchors at opposite corners with a zero size delta stretch the area over the whole popup.
    // Its low sibling index keeps it behind the siblings drawn after it, so the board takes its
    // own taps. The image is fully transparent but gives the button something to be hit on.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    area->SetSiblingIndex(1);
    area->gameObject()->AddComponent<rt::Image>()->color = {0, 0, 0, 0};
    auto* anywhere = area->gameObject()->AddComponent<AnywhereClosePopup>();
    anywhere->buttonAnywhere = area->gameObject()->AddComponent<rt::Button>();
    anywhere->popup = large.Get();
    auto tapOutsideTheBoard = [&] {
        AdvanceFrames(1);
        const rt::DrawCommand* shown = engine().graphics().drawList().FindObject("Anywhere");
        ASSERT_NE(shown, nullptr);
        // Eight units in from the corner lies inside the stretched area but clear of the board,
        // where a tap at the centre would land.
        backend().Tap({shown->bounds.x + 8, shown->bounds.y + 8});
        AdvanceFrames(2);
    };

    // A tap outside the board closes the popup through its own Hide, until another action replaces it.
    tapOutsideTheBoard();
    EXPECT_FALSE(large->isShow());
    // Showing the box again gives the same instance, so the area added above is still attached to
    // it.
    ASSERT_EQ(showLarge(), large);
    int taps = 0;
    // The new action replaces the default close instead of adding to it: the tap is counted and
    // the box stays open.
    anywhere->ChangeExecuteMethod([&] { ++taps; });
    tapOutsideTheBoard();
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(large->isShow());
}

TEST(SequenceNoticeTest, QueueKeepsDistinctKindsAndCompletesOnce) {
    using K = SequenceNotice::E_Type;
    // The notices are a single shared instance, so a new one is made first to start from an empty
    // queue without a completion callback.
    SequenceNotice::NewInstance();
    SequenceNotice& notices = SequenceNotice::Instance();
    EXPECT_TRUE(notices.queue().empty());  // no kind has a condition yet
    notices.ShowBySequence();              // nothing set: nothing happens

    int done = 0;
    notices.SetOnComplete([&] { ++done; });
    notices.ShowBySequence();  // empty queue: at once, in this call
    EXPECT_EQ(done, 1);
    // The callback was used up by the call before, so a second run over the empty queue must not
    // report completion again.
    notices.ShowBySequence();
    EXPECT_EQ(done, 1);

    // Adding 1 and 2 gives the queue 1, 2. The second 1 and the inserted 2 are dropped as
    // duplicates, and that 2 does not move forward either. Inserting 3 puts it in front, which
    // gives 3, 1, 2.
    notices.Add(static_cast<K>(1));
    notices.Add(static_cast<K>(2));
    notices.Add(static_cast<K>(1));
    notices.Insert(static_cast<K>(2));
    notices.Insert(static_cast<K>(3));
    ASSERT_EQ(notices.queue().size(), 3u);
    EXPECT_EQ(notices.queue().front(), static_cast<K>(3));
    EXPECT_EQ(notices.queue().back(), static_cast<K>(2));
    notices.Reset();
    EXPECT_TRUE(notices.queue().empty());
}

}  // namespace
