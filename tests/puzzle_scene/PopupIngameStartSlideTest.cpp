/*
 * Times the slide that shows a level's goals before play, and checks that its condition widgets
 * are pooled between levels. SetTargets writes the goals to the shared GameState and has to run
 * before the slide is shown. Run then moves simulated frames until the slide's onClose is called,
 * with a tap on the way if asked. The second test opens the slide for three levels in turn and
 * compares the widgets in use with those waiting in the pool.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/scene/ClearCondition.h"
#include "runtime/Time.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Text.h"

namespace {

using namespace Brimlet;

class PopupIngameStartSlideTest : public brimtest::SceneFixture {
protected:
    void SetTargets(const std::string& condition, Enum_LevelType type = Enum_LevelType::Normal) {
        GameState& state = *GameState::Instance();
        state.leveldata.clear_rawcondition = condition;
        state.leveldata.level_type = type;
        // The targets are parsed from the raw condition, so it has to be stored first.
        state.collectTargets = state.leveldata.GetCollectData();
    }
    /// Where a tap lands, as shares of the screen's width and height.
    struct Spot {
        float x, y;
    };
    static constexpr Spot kAside{0.05f, 0.5f};  // beside the slide's path
    static constexpr Spot kMiddle{0.5f, 0.5f};  // on the goals, once the slide has come in

    /// Shows the slide and gives the simulated seconds until its close ran; a player's tap at
    /// `spot` after `tapAt` seconds when that is not negative.
    float Run(float tapAt, Spot spot = kAside) {
        // Gives -1 if the slide cannot be loaded or its background is not drawn. A slide that
        // never closes stops the loop at about 5 seconds, which fails the caller's comparison
        // instead of hanging the run.
        rt::Handle<PopupIngameStartSlide> slide = Loaded<PopupIngameStartSlide>();
        if (!slide) {
            // The first showing loads the popup; it is timed from the next.
            slide = Open<PopupIngameStartSlide>();
            Advance(2.0);
        }
        if (!slide) return -1;
        bool closed = false;
        slide->Show();
        const double start = rt::Time::timeAsDouble();
        slide->onClose = [&] { closed = true; };
        bool tapped = false;
        while (!closed && rt::Time::timeAsDouble() - start < 5) {
            // The tap goes out once, on the first frame at or after tapAt.
            if (tapAt >= 0 && !tapped && rt::Time::timeAsDouble() - start >= tapAt) {
                const rt::DrawCommand* screen = engine().graphics().drawList().FindObject("ButtonBG");
                if (!screen) {
                    ADD_FAILURE() << "the slide's background is not drawn";
                    return -1;
                }
                // Shares become screen points through the drawn background's bounds: on a
                // background 400 wide, starting at 0, kAside lands at x = 20.
                backend().Tap({screen->bounds.x + screen->bounds.width * spot.x, screen->bounds.y + screen->bounds.height * spot.y});
                tapped = true;
            }
            AdvanceFrames(1);
        }
        return static_cast<float>(rt::Time::timeAsDouble() - start);
    }
    int Widgets() {
        // The true argument counts inactive widgets too, so those waiting in the pool are
        // included.
        return static_cast<int>(Loaded<PopupIngameStartSlide>()->gameObject()->GetComponentsInChildren<ClearCondition>(true).size());
    }
};

TEST_F(PopupIngameStartSlideTest, TheSlideLastsItsStepsAndATapHalvesTheOnesToCome) {
    struct Case {
        const char* name;
        float tapAt;
        float seconds;
        Spot spot;
    };
    // A step already running keeps its length. A tap at 0.7 falls 0.2 into the second step, so its
    // 0.6 stays whole and only the last 0.4 becomes 0.2.
    const Case cases[] = {
        {"no tap: 0.5 + 0.6 + 0.4", -1, 1.5f, kAside},
        {"a tap in the first step: 0.5 + 0.3 + 0.2", 0.1f, 1.0f, kAside},
        {"a tap in the rest: 0.5 + 0.6 + 0.2", 0.7f, 1.3f, kAside},
        {"a tap on the goals in the rest", 0.7f, 1.3f, kMiddle},
    };
    SetTargets("BA:10-LC:5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Time moves in whole frames, so tap and close are seen slightly late; the tolerance
        // covers that.
        EXPECT_NEAR(Run(c.tapAt, c.spot), c.seconds, 0.03f);
        AdvanceFrames(2);
    }
    rt::Handle<PopupIngameStartSlide> slide = Loaded<PopupIngameStartSlide>();
    ASSERT_TRUE(slide);
    EXPECT_FALSE(slide->isApplyAndroidBackButton()) << "the back key never reaches the slide";
    EXPECT_TRUE(slide->IsHide());
}

TEST_F(PopupIngameStartSlideTest, ConditionWidgetsAreReusedFromLevelToLevel) {
    SetTargets("BA:10-LC:5");
    rt::Handle<PopupIngameStartSlide> slide = Open<PopupIngameStartSlide>();
    ASSERT_TRUE(slide);
    Advance(2.0);
    EXPECT_EQ(Widgets(), 2);
    EXPECT_EQ(slide->pooledConditions(), 2u);

    SetTargets("BA:10-LC:5-MA:2-BB:1", Enum_LevelType::Special);
    slide = Open<PopupIngameStartSlide>();
    EXPECT_EQ(slide->activeConditions().size(), 4u);
    EXPECT_EQ(Widgets(), 4) << "two more for four targets";
    EXPECT_TRUE(slide->goBoardBonus->activeSelf());
    EXPECT_FALSE(slide->goBoardBasic->activeSelf());
    EXPECT_EQ(slide->activeConditions()[2]->textCount->text(), "2");
    Advance(2.0);

    SetTargets("BA:3");
    slide = Open<PopupIngameStartSlide>();
    EXPECT_EQ(Widgets(), 4);
    // Four widgets exist and one target needs one, so three wait in the pool while the slide is
    // open.
    EXPECT_EQ(slide->pooledConditions(), 3u);
    EXPECT_EQ(slide->activeConditions().front()->textCount->text(), "3");
    Advance(2.0);
    // A closed slide must let go of its targets; a listener left behind would still update a
    // widget that has gone back to the pool.
    EXPECT_FALSE(GameState::Instance()->collectTargets.front()->VALUE_CHANGED.HasListeners());
}

}  // namespace
