// Pop reactions of the plain and special kinds: for every entry of a hit, the state the block is
// left in and whether its neighbour (a box, hit by both kinds of neighbour hit) is hit too; a
// second hit in the same step; the report for the clear targets.
#include <gtest/gtest.h>

#include "BoardTestSupport.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/pieces/SpecialBlockBase.h"

using boardtest::BoardFixture;

namespace {

// The hits in table order: match, line, bomb, second bomb, finale, marble, TV laser, skill,
// tap, hammer, combination, other, engine, a neighbour's plain pop, a neighbour popped by skill.
using Hit = void (*)(BlockBase&);
const Hit kHits[] = {
    [](BlockBase& b) { b.SetPop(true, false); },
    [](BlockBase& b) { b.SetPopByLineRemove(false); },
    [](BlockBase& b) { b.SetPopByBomb(false); },
    [](BlockBase& b) { b.SetPopByBomb2(false); },
    [](BlockBase& b) { b.SetPopByFinale(); },
    [](BlockBase& b) { b.SetPopByMarble(); },
    [](BlockBase& b) { b.SetPopByRainbow(); },
    [](BlockBase& b) { b.SetPopBySkill(); },
    [](BlockBase& b) { b.SetPopByUser(); },
    [](BlockBase& b) { b.SetPopByHammer(); },
    [](BlockBase& b) { b.SetPopByCombine(); },
    [](BlockBase& b) { b.SetPopByETC(); },
    [](BlockBase& b) { b.SetPopByEngine(); },
    [](BlockBase& b) { b.SetAffectedByNear(); },
    [](BlockBase& b) { b.SetAffectedByPoppedBySkill(); },
};

char StateLetter(E_BlockState state) {
    switch (state) {
        case E_BlockState::POPPING: return 'P';
        case E_BlockState::HOLDINGBYSKILL: return 'H';
        case E_BlockState::STABLE: return 'S';
        default: return '?';
    }
}

}  // namespace

class PopReactionTest : public BoardFixture {
protected:
    /// A board of one cell for the kind with a box on its right.
    BlockBase* Place(E_Blocktype type) {
        Build({"#X"});
        GameBoardObjectParameter param;
        param.C = 1;
        BlockBase* block = GameBoardManager::Instance().AllocBlock(type, &param);
        Cell(0, 0)->AttachBlock(block);
        block->AssignBoardCell(Cell(0, 0));
        return block;
    }
};

TEST_F(PopReactionTest, EveryHitOnEveryPlainAndSpecialKind) {
    struct Case {
        E_Blocktype type;
        const char* states;  // the block after each hit: P popping, H held by its skill, S unchanged
        const char* box;     // x: the neighbour was hit
    } cases[] = {
        {E_Blocktype::NORMAL, "PPPPPPPPPPPPSSS", "xx-x-xxx--x----"},
        {E_Blocktype::VERTICAL, "PPPPPPPPPPPPSSS", "xxxxxxxxxxxx---"},
        {E_Blocktype::HORIZONTAL, "PPPPPPPPPPPPSSS", "xxxxxxxxxxxx---"},
        {E_Blocktype::BOOMERANG, "PPPPPPPPPPPPSSS", "xxxxxxxxxxxx---"},
        {E_Blocktype::BOMB, "PPPPPPPPPPPPSSS", "xx-x-xxx--x----"},
        {E_Blocktype::BONUSBOMB, "PPPPPPPPPPPPPSS", "xxxxxxxxxxxxx--"},
        {E_Blocktype::BIGBONUSBOMB, "PPPPPPPPPPPPPSS", "---------------"},
        {E_Blocktype::RAINBOW, "PHHHHHHHPHPHSSS", "xxxxxxxxxxxx---"},
    };
    for (const Case& c : cases) {
        std::string states, box;
        for (Hit hit : kHits) {
            BlockBase* block = Place(c.type);
            hit(*block);
            states += StateLetter(block->GetState());
            box += Cell(1, 0)->block->GetState() == E_BlockState::POPPING ? 'x' : '-';
            TearDownBoard();
        }
        EXPECT_EQ(states, c.states) << static_cast<int>(c.type);
        EXPECT_EQ(box, c.box) << static_cast<int>(c.type);
    }
}

TEST_F(PopReactionTest, SecondHitInOneStepIsIgnoredAndTheLastHitIsReportedOnce) {
    GameState* state = GameState::Instance();
    auto target = std::make_shared<CollectData>();
    target->ParseData("BA.C1:5");
    state->collectTargets = {target};
    BlockBase* block = Place(E_Blocktype::NORMAL);
    const int before = target->currentRealCount;
    block->SetPop(true, false);
    block->SetPopBySkill();
    EXPECT_EQ(block->health, 0);
    EXPECT_EQ(target->currentRealCount, before - 1);
    // Two neighbours popping in one step take one level off the box.
    Cell(1, 0)->block->SetAffectedByNear();
    EXPECT_EQ(Cell(1, 0)->block->health, 0);
}

TEST_F(PopReactionTest, IgnitedRainbowDrawsItsColour) {
    GameLevelData& level = GameState::Instance()->leveldata;
    level.drop_data = {0, 0, 0, 0, 1, 0};
    level.drop_cumulative = {0, 0, 0, 0, 1, 1};
    level.droptotal = 1;
    BlockBase* rainbow = Place(E_Blocktype::RAINBOW);
    rainbow->SetPopByLineRemove(true);
    EXPECT_EQ(rainbow->color, 5);
    EXPECT_TRUE(rainbow->IsPopBySomthingCarpeted);
    EXPECT_EQ(rainbow->GetState(), E_BlockState::HOLDINGBYSKILL);
}
