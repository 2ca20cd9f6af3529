// Skills and effects whose pieces, visuals or selves go away while tweens and animations that
// call back into them still run.
#include <gtest/gtest.h>

#include <memory>

#include "puzzle/skills/SkillDoubleFourByOne.h"
#include "puzzle/skills/SkillTestSupport.h"

namespace {

class SkillLifetimeTest : public skilltest::SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        AddAnimatedTemplate("SPECIALBLOCKCOMBINE", {{"PLAY", 0.5f}});
        AddAnimatedTemplate("LINEEFFECT", {{"LINEEFFECT_VERT", 0.3f}, {"LINEEFFECT_HORI", 0.3f}});
        Draw({"12312", "45VH4", "12312"});
    }

    SkillDoubleFourByOne* Cross() {
        EXPECT_TRUE(skills().AddCombinationSkill(board.get(), Cell(2, 1), Cell(3, 1)));
        return dynamic_cast<SkillDoubleFourByOne*>(skills().skills().front().get());
    }

    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
};

}  // namespace

TEST_F(SkillLifetimeTest, ACrossWithALongEffectTerminatesTheMasterAfterItsCountdownAndEndsWithTheEffect) {
    std::weak_ptr<BlockBase> master = WeakBlock(Cell(2, 1)->block);
    SkillDoubleFourByOne* cross = Cross();
    Steps(6);
    ASSERT_EQ(cross->step(), 3);
    auto listed = [&] {
        for (const auto& skill : skills().skills())
            if (skill.get() == cross) return true;
        return false;
    };
    // The master goes once the 0.2 s countdown has run out (and the board has disposed of it);
    // the skill stays until the effect of 0.5 s started three steps before has completed.
    int steps = 0;
    while (master.lock() && steps < 100) Step(), ++steps;
    EXPECT_EQ(steps, 12);
    while (listed() && steps < 100) Step(), ++steps;
    EXPECT_EQ(steps, 26);
}

TEST_F(SkillLifetimeTest, ACrossWhosePieceIsGoneMidSlideGoesOnWithoutIt) {
    BlockBase* master = Cell(2, 1)->block;
    Cross();
    Step();
    master->SetTerminate(false);
    Steps(60);
    EXPECT_TRUE(skills().IsStable());
}

TEST_F(SkillLifetimeTest, ClearedSkillsAndEffectsIgnoreTheTweensAndAnimationsThatOutliveThem) {
    Cross();
    Step();
    skills().Clear();
    Steps(3);
    TearDownBoard();
    Draw({"12312", "45VH4", "12312"});
    Cross();
    Steps(6);
    effects().AddVerticalEffect(0, 0);
    skills().Clear();
    effects().Clear();
    Steps(40);
    EXPECT_TRUE(skills().IsStable());
    EXPECT_TRUE(effects().independentEffects().empty());
}

TEST_F(SkillLifetimeTest, ALineEffectEndsWhenItsSlowedAnimationCompletes) {
    effects().AddVerticalEffect(0, 0);
    effects().AddHorizontalEffect(0, 0);
    int steps = 0;
    while (effects().independentEffects().size() == 2 && steps < 100) Step(), ++steps;
    // The horizontal one at its own speed first; the vertical one at 0.7 of it later.
    EXPECT_GE(steps, 14);
    EXPECT_LE(steps, 17);
    while (!effects().independentEffects().empty() && steps < 100) Step(), ++steps;
    EXPECT_GE(steps, 21);
    EXPECT_LE(steps, 24);
}
