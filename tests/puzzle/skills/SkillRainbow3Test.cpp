#include "puzzle/skills/SkillRainbow3.h"

#include <gtest/gtest.h>

#include <vector>

#include "puzzle/engine/CollectData.h"
#include "foundation/PoolItemContainer.h"
#include "runtime/animation/SkeletonData.h"
#include "puzzle/skills/SkillTestSupport.h"
#include "puzzle/skills/TVLaser.h"

namespace {

class SkillRainbow3Test : public skilltest::SkillFixture {
protected:
    /// Pops the rainbow at the cell by a tap and answers its skill.
    SkillRainbow3* Fire(int col, int row, int color = 0) {
        BlockBase* rainbow = Cell(col, row)->block;
        rainbow->color = color;
        rainbow->SetPopByUser();
        EXPECT_EQ(skills().skills().size(), 1u);
        return dynamic_cast<SkillRainbow3*>(skills().skills().front().get());
    }

    int CountInState(int color, E_BlockState state) const {
        int n = 0;
        for (BlockBase* block : board->GetBlocksByColor(color)) n += block->GetState() == state ? 1 : 0;
        return n;
    }
};

}  // namespace

TEST_F(SkillRainbow3Test, ARainbowBeamsEveryPieceOfTheCommonestColourInTurnAndPopsThemTogether) {
    Draw({"1231", "2W13", "3121"});
    SkillRainbow3* rainbow = Fire(1, 1);
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->color(), 1);
    std::vector<int> beams;
    int popped = 0;
    int step = 0;
    while (!skills().IsStable() && step < 200) {
        EXPECT_FALSE(skills().IsStableToMove());
        const std::size_t before = rainbow->lasers().size();
        Step();
        ++step;
        if (skills().IsStable()) break;
        if (rainbow->lasers().size() > before) beams.push_back(step);
        EXPECT_EQ(CountInState(1, E_BlockState::HOLDINGBYSKILL), static_cast<int>(rainbow->lasers().size()));
    }
    popped = CountInState(1, E_BlockState::POPPING);
    // A beam every 0.1 s; the next search finds none, and 1 s later every beamed piece pops.
    EXPECT_EQ(beams, (std::vector<int>{5, 10, 15, 20, 25}));
    EXPECT_EQ(step, 81);
    EXPECT_EQ(popped, 5);
    EXPECT_TRUE(skills().IsStableToMove());
}

TEST_F(SkillRainbow3Test, ARainbowWithoutPiecesOfItsColourEndsASecondAfterItsFirstSearch) {
    Draw({"1231", "2W13", "3121"});
    Fire(1, 1, 6);
    int step = 0;
    while (!skills().IsStable() && step < 200) Step(), ++step;
    EXPECT_EQ(step, 56);
    // The test visual has no start animation: it counted as completed, with an error logged.
    bool logged = false;
    for (const std::string& problem : problems()) logged = logged || problem.find("WILDPOP_START") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SkillRainbow3Test, PiecesUnderSlimeAreNeverBeamedWhilePiecesUnderIceAre) {
    Draw({"l23", "2W3", "i21"});
    SkillRainbow3* rainbow = Fire(1, 1, 1);
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(rainbow->lasers().size(), 2u);
    EXPECT_NE(Cell(0, 2)->block->GetState(), E_BlockState::HOLDINGBYSKILL);
    EXPECT_EQ(Cell(0, 0)->block->GetState(), E_BlockState::HOLDINGBYSKILL);
    for (int i = 0; i < 80; ++i) Step();
    EXPECT_TRUE(skills().IsStable());
    // The ice took the hit; the slime was never touched.
    ASSERT_NE(Cell(0, 0)->block, nullptr);
    EXPECT_EQ(Cell(0, 0)->block->layered(), nullptr);
    ASSERT_NE(Cell(0, 2)->block->layered(), nullptr);
}

TEST_F(SkillRainbow3Test, ABeamChasesItsTargetAndHidesAfterItsArrivalWhileThePointStays) {
    AddAnimatedTemplate("WILDTARGETLASER", {});
    Draw({"1", "#", "#", "#", "#", "#", "#", "W"});
    BlockBase* target = Cell(0, 7)->block;
    auto laser = std::make_shared<TVLaser>(target, Cell(0, 0)->block, false);
    laser->Play();
    int step = 0;
    while (laser->step() == 0 && step < 100) {
        AdvanceFrames(1);
        laser->UpdateMe(kStep);
        ++step;
    }
    // 700 units at 13 a step: the 54th step would come within 10 units, so it arrives instead.
    EXPECT_EQ(step, 54);
    EXPECT_TRUE(laser->beamShown());
    AdvanceFrames(25);
    EXPECT_FALSE(laser->beamShown());
    laser->Pop();
    laser->Destroy();
    EXPECT_EQ(target->GetState(), E_BlockState::POPPING);
}

TEST_F(SkillRainbow3Test, ARainbowIsCountedOnceForItsTargetWhetherTappedOrHit) {
    for (bool tapped : {true, false}) {
        SCOPED_TRACE(tapped ? "tapped" : "hit by a line");
        auto wanted = std::make_shared<CollectData>();
        wanted->ParseData("BH:5");
        GameState::Instance()->collectTargets = {wanted};
        const int before = wanted->currentRealCount;
        Draw({"1231", "2W13", "3V21"});
        (tapped ? Cell(1, 1) : Cell(1, 0))->block->SetPopByUser();
        for (int i = 0; i < 150; ++i) Step();
        EXPECT_TRUE(skills().IsStable());
        EXPECT_EQ(wanted->currentRealCount, before - 1);
        TearDownBoard();
    }
}

TEST_F(SkillRainbow3Test, ARainbowWaitsForItsStartAnimationToRunItsAuthoredLength) {
    Draw({"1231", "2W13", "3121"});
    // The free pooled skins, one of which the skill takes, play a start animation of 2 s.
    auto data = std::make_shared<rt::SkeletonData>();
    data->animations.push_back({"WILDPOP_START", 2.0f, {}});
    std::vector<std::shared_ptr<Brimlet::PoolItemContainer>> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(IngameObjectPoolManager::Instance()->GetItem("WILD_SPINE"));
        items.back()->GetItem()->GetComponent<rt::SkeletonAnimation>()->SetSkeletonData(data);
    }
    for (const auto& item : items) IngameObjectPoolManager::Instance()->ReleaseItem(item);
    Fire(1, 1, 6);
    int step = 0;
    while (!skills().IsStable() && step < 300) Step(), ++step;
    // Without pieces of its colour it would end after 56 steps; the animation holds it to 2 s.
    EXPECT_GE(step, 100);
    EXPECT_LE(step, 102);
}
