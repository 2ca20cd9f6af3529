#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/scene/ClearCondition.h"
#include "runtime/Time.h"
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
        state.collectTargets = state.leveldata.GetCollectData();
    }
    /// Shows the slide and gives the simulated seconds until its close ran; a tap on the
    /// background after `tapAt` seconds when that is not negative.
    float Run(float tapAt) {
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
            if (tapAt >= 0 && !tapped && rt::Time::timeAsDouble() - start >= tapAt) {
                slide->btnBG->onClick.Raise();
                tapped = true;
            }
            AdvanceFrames(1);
        }
        return static_cast<float>(rt::Time::timeAsDouble() - start);
    }
    int Widgets() {
        return static_cast<int>(Loaded<PopupIngameStartSlide>()->gameObject()->GetComponentsInChildren<ClearCondition>(true).size());
    }
};

TEST_F(PopupIngameStartSlideTest, TheSlideLastsItsStepsAndATapHalvesTheOnesToCome) {
    struct Case {
        const char* name;
        float tapAt;
        float seconds;
    };
    const Case cases[] = {
        {"no tap: 0.5 + 0.6 + 0.4", -1, 1.5f},
        {"a tap in the first step: 0.5 + 0.3 + 0.2", 0.1f, 1.0f},
        {"a tap in the rest: 0.5 + 0.6 + 0.2", 0.7f, 1.3f},
    };
    SetTargets("BA:10");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Run(c.tapAt), c.seconds, 0.03f);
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
    EXPECT_EQ(slide->pooledConditions(), 3u);
    EXPECT_EQ(slide->activeConditions().front()->textCount->text(), "3");
    Advance(2.0);
    EXPECT_FALSE(GameState::Instance()->collectTargets.front()->VALUE_CHANGED.HasListeners());
}

}  // namespace
