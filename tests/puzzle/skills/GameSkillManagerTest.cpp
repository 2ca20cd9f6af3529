/*
 * Checks the skill manager's list: how a pass updates and removes skills, when the list counts as
 * stable or lets the player move, and which skills a popped special piece or a swapped pair adds.
 * Skills ignite as they are added, are updated in list order, and are destroyed after the pass in
 * which they finish. LogSkill writes those calls down so that their order can be compared, while
 * small helpers turn the lists of skills and effects into text. The managers are singletons, so a
 * test that needs an empty one replaces it and calls Init again.
 */
#include "puzzle/skills/GameSkillManager.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "puzzle/skills/BombSkills.h"
#include "puzzle/skills/SkillDoubleFourByOne.h"
#include "puzzle/skills/GameEffects.h"
#include "puzzle/skills/SkillLineRemove.h"
#include "puzzle/skills/SkillNewBoomerang.h"
#include "puzzle/skills/SkillNormalPlane.h"
#include "puzzle/skills/SkillRainbow3.h"
#include "puzzle/skills/SkillWildCombination.h"
#include "puzzle/skills/SkillTestSupport.h"

namespace {

using skilltest::SkillFixture;

/// A skill that writes what happens to it into a shared log; it may finish in its ignition or
/// after some updates, and may add another skill from its update.
class LogSkill : public GameSkillBase {
public:
    // The log is held by reference and has to outlive the calls made on the skill. The skill needs
    // no board, so the base class gets null.
    LogSkill(std::vector<std::string>& log, std::string name, int updatesToFinish, bool spawn = false)
        : GameSkillBase(nullptr), _log(log), _name(std::move(name)), _left(updatesToFinish), _spawn(spawn) {}
    void Ignite() override {
        isIgnited = true;
        _log.push_back("ignite " + _name);
        // A skill that is done here still gets one update before it is destroyed, as "update A" in
        // the first test shows.
        if (_left == 0) isDone = true;
    }
    void UpdateMe(float) override {
        _log.push_back("update " + _name);
        if (_spawn) {
            // Cleared before the new skill is added, so there is just one spawn. AddSkill ignites
            // the new skill at once, which puts "ignite B+" straight after "update B" in the log.
            _spawn = false;
            GameSkillManager::Instance().AddSkill(std::make_shared<LogSkill>(_log, _name + "+", 1));
        }
        // Less than or equal, because a skill that finished in its ignition enters with 0 and goes
        // to -1.
        if (--_left <= 0) isDone = true;
    }
    void Destroy() override { _log.push_back("destroy " + _name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    int _left;
    bool _spawn;
};

/// A rainbow skill of a class of its own: the may-move test looks at the exact class.
class DerivedRainbow : public SkillRainbow3 {
public:
    using SkillRainbow3::SkillRainbow3;
};

class GameSkillManagerTest : public SkillFixture {};

}  // namespace

namespace {

/// A short name of a listed skill: the sweep's direction, or the kind of skill.
std::string Describe(const GameSkillBase& skill) {
    // These casts also accept derived classes, so a DerivedRainbow would be called "rainbow" here,
    // although the manager's may-move test tells the two apart.
    if (auto* line = dynamic_cast<const SkillLineRemove*>(&skill)) {
        // Indexed by the enum value of the direction, so the letters must keep the enum's order.
        static const char* const kDirections[] = {"S", "N", "E", "W"};
        return std::string("line ") + kDirections[static_cast<int>(line->direction())];
    }
    if (dynamic_cast<const SkillBomb2*>(&skill)) return "bomb2";
    if (dynamic_cast<const SkillBomb*>(&skill)) return "bomb";
    if (dynamic_cast<const SkillBonusBomb*>(&skill)) return "bonusbomb";
    if (dynamic_cast<const SkillRainbow3*>(&skill)) return "rainbow";
    if (dynamic_cast<const SkillNormalPlane*>(&skill)) return "plane";
    if (dynamic_cast<const SkillNewBoomerang*>(&skill)) return "boomerang";
    // A skill of another kind still shows up in the text, under its type name, so an unexpected
    // one fails the comparison instead of going unnoticed.
    return typeid(skill).name();
}

// Joins the names in list order, so a comparison also checks the order in which skills were added.
std::string SkillList() {
    std::string out;
    for (const auto& skill : GameSkillManager::Instance().skills()) out += (out.empty() ? "" : ", ") + Describe(*skill);
    return out;
}

std::string EffectList() {
    std::string out;
    for (const auto& effect : GameEffectManager::Instance().independentEffects())
        out += (out.empty() ? "" : ", ") + effect->poolName();
    return out;
}

}  // namespace

TEST_F(GameSkillManagerTest, APassUpdatesTheSkillsListedAtItsStartAndDestroysTheFinishedOnesAfterItInListOrder) {
    std::vector<std::string> log;
    skills().AddSkill(std::make_shared<LogSkill>(log, "A", 0));
    skills().AddSkill(std::make_shared<LogSkill>(log, "B", 1, true));
    skills().AddSkill(std::make_shared<LogSkill>(log, "C", 1));
    // B adds B+ in the middle of this pass. B+ ignites but is not updated yet; A, B and C are then
    // destroyed, which leaves B+ as the last skill. The second pass updates and destroys it.
    skills().UpdateMe(kStep);
    EXPECT_TRUE(skills().IsLastSkill());
    skills().UpdateMe(kStep);
    EXPECT_TRUE(skills().IsStable());
    const std::vector<std::string> expected = {"ignite A", "ignite B", "ignite C", "update A",  "update B",   "ignite B+",
                                               "update C", "destroy A", "destroy B", "destroy C", "update B+", "destroy B+"};
    EXPECT_EQ(log, expected);
}

TEST_F(GameSkillManagerTest, InitTwiceKeepsTheListAndClearBeforeInitDoesNothing) {
    std::vector<std::string> log;
    GameSkillManager::NewInstance();
    skills().AddSkill(std::make_shared<LogSkill>(log, "early", 5));
    // The new manager has not had its Init yet, so "early" stays listed and gets no destroy entry.
    skills().Clear();
    EXPECT_EQ(skills().skills().size(), 1u);
    // The first Init starts a new list: "early" drops out without being destroyed. The second Init
    // below keeps A, so A and B make two.
    skills().Init();
    skills().AddSkill(std::make_shared<LogSkill>(log, "A", 5));
    skills().Init();
    skills().AddSkill(std::make_shared<LogSkill>(log, "B", 5));
    EXPECT_EQ(skills().skills().size(), 2u);
    skills().Clear();
    EXPECT_TRUE(skills().IsStable());
    EXPECT_EQ(log, (std::vector<std::string>{"ignite early", "ignite A", "ignite B", "destroy A", "destroy B"}));
}

TEST_F(GameSkillManagerTest, OnlyTheExactRainbowClassesHoldThePlayer) {
    Board& b = Draw({"111", "111"});
    EXPECT_TRUE(skills().IsStable());
    EXPECT_TRUE(skills().IsStableToMove());
    EXPECT_FALSE(skills().IsLastSkill());

    // One running sweep makes the list unstable, yet the player may still move. Stability asks
    // whether anything is listed, the may-move test what is listed.
    skills().AddLineRemoveSkill(&b, Cell(0, 0), E_SkillLDirection::EAST, false, 0, 0, false, false, false);
    EXPECT_FALSE(skills().IsStable());
    EXPECT_TRUE(skills().IsLastSkill());
    EXPECT_TRUE(skills().IsStableToMove());
    skills().AddBombSkill2(&b, Cell(1, 1), false);
    skills().AddSkill(std::make_shared<DerivedRainbow>(&b));
    EXPECT_TRUE(skills().IsStableToMove());

    // Now a class that does hold the player joins the others, and one such skill is enough.
    skills().AddSkill(std::make_shared<SkillWildCombination>(&b));
    EXPECT_FALSE(skills().IsStableToMove());
    skills().Clear();
    skills().AddRainbowSkill(&b, Cell(0, 0), nullptr, false);
    EXPECT_FALSE(skills().IsStableToMove());
}

TEST_F(GameSkillManagerTest, APoppedSpecialPieceAddsTheSkillAndEffectsOfItsKind) {
    struct Case {
        E_Blocktype kind;
        std::string skills;
        std::string effects;
        int shakes;
    };
    // The board is drawn once for the whole table, so each case starts from what the earlier ones
    // left, and the order matters. After BOMB has popped the eight neighbours, BIGBONUSBOMB shows
    // its blast and no plain pops.
    const Case cases[] = {
        {E_Blocktype::VERTICAL, "line N, line S", "LINEEFFECT", 2},
        {E_Blocktype::HORIZONTAL, "line W, line E", "LINEEFFECT", 2},
        // The first phase pops the eight plain pieces around it, each with its own pop.
        {E_Blocktype::BOMB, "bomb2", "REDPOP, REDPOP, REDPOP, REDPOP, REDPOP, REDPOP, REDPOP, REDPOP, BOMBEFFECT", 2},
        {E_Blocktype::BIGBONUSBOMB, "bomb2", "BOMBEFFECT", 2},
        {E_Blocktype::BONUSBOMB, "bonusbomb", "BONUSBOMBEFFECT", 0},
        {E_Blocktype::RAINBOW, "rainbow", "", 0},
        {E_Blocktype::BOOMERANG, "plane, boomerang", "WILD_SPINE", 0},
        {E_Blocktype::NORMAL, "", "", 0},
        {E_Blocktype::BOX, "", "", 0},
    };
    Board& b = Draw({"111", "111", "111"});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The replaced managers are kept until exit: their skills must not outlive the engine.
        skills().Clear();
        effects().Clear();
        GameSkillManager::NewInstance();
        skills().Init();
        // A new manager starts counting from zero, so the shake count and strength below belong to
        // this case alone.
        GameEffectManager::NewInstance();
        effects().Init();
        BlockBase* piece = Place(1, 1, c.kind);
        skills().AddSpecialPopSkill(&b, Cell(1, 1), piece);
        EXPECT_EQ(SkillList(), c.skills);
        EXPECT_EQ(EffectList(), c.effects);
        EXPECT_EQ(effects().shakeCount(), c.shakes);
        // Each shake adds 5, so two give 10 and none gives 0.
        EXPECT_FLOAT_EQ(effects().lastShakeStrength(), 5.0f * static_cast<float>(c.shakes));
    }
}

TEST_F(GameSkillManagerTest, ASwappedPairMakesTheFirstCombinationOfTheTable) {
    using K = E_Blocktype;
    using C = E_SkillCombination;
    struct Case {
        K first, second;
        C combination;
    };
    // The order of the pair makes no difference for a rainbow: BOMB with RAINBOW and RAINBOW with
    // BOOMERANG both give WILD. Two rainbows or two boomerangs have double entries of their own.
    const Case cases[] = {
        {K::RAINBOW, K::RAINBOW, C::DOUBLE_WILD},
        {K::BOMB, K::RAINBOW, C::WILD},
        {K::RAINBOW, K::BOOMERANG, C::WILD},
        {K::BOOMERANG, K::BOOMERANG, C::DOUBLE_TWO_BY_TWO},
        {K::BOMB, K::BOOMERANG, C::TWO_BY_TWO},
        {K::BOMB, K::BOMB, C::DOUBLE_THREE_BY_THREE},
        {K::BOMB, K::HORIZONTAL, C::THREE_BY_THREE_PLUS_FOUR_BY_ONE},
        // Bonus bombs cannot be swapped, so they make no pair at all.
        {K::BONUSBOMB, K::BOMB, C::NONE},
        {K::BIGBONUSBOMB, K::BOMB, C::NONE},
        {K::VERTICAL, K::VERTICAL, C::DOUBLE_FOUR_BY_ONE},
        {K::HORIZONTAL, K::VERTICAL, C::DOUBLE_FOUR_BY_ONE},
        {K::BONUSBOMB, K::VERTICAL, C::NONE},
        {K::BONUSBOMB, K::BONUSBOMB, C::NONE},
        {K::BIGBONUSBOMB, K::HORIZONTAL, C::NONE},
        {K::RAINBOW, K::NORMAL, C::NONE},
        {K::NORMAL, K::VERTICAL, C::NONE},
    };
    Draw({"11"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.first)) + " with " + std::to_string(static_cast<int>(c.second)));
        Place(0, 0, c.first);
        Place(1, 0, c.second);
        EXPECT_EQ(GameSkillManager::FindCombination(Cell(0, 0), Cell(1, 0)), c.combination);
    }
    // A piece that is already popping cannot be swapped into a pair.
    Place(0, 0, K::VERTICAL);
    Place(1, 0, K::VERTICAL)->SetPopByUser();
    // The popping piece has already added its sweeps, so the list is not empty. The refused pair
    // is checked against this snapshot.
    const std::string firing = SkillList();
    EXPECT_EQ(GameSkillManager::FindCombination(Cell(0, 0), Cell(1, 0)), C::NONE);
    EXPECT_FALSE(skills().AddCombinationSkill(board.get(), Cell(0, 0), Cell(1, 0)));
    EXPECT_EQ(SkillList(), firing);
}

TEST_F(GameSkillManagerTest, APairIsAddedWithTheSourcePieceAsMasterFiringOnTheTargetCell) {
    Draw({"VH"});
    // Noted before the call, so the comparison does not depend on what the combination leaves on
    // the cell.
    BlockBase* source = Cell(0, 0)->block;
    ASSERT_TRUE(skills().AddCombinationSkill(board.get(), Cell(0, 0), Cell(1, 0)));
    // One skill for the pair: the two pieces do not add sweeps of their own. The check also guards
    // the access to entry 0 below.
    ASSERT_EQ(skills().skills().size(), 1u);
    auto* cross = dynamic_cast<SkillDoubleFourByOne*>(skills().skills()[0].get());
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->master(), source);
    EXPECT_EQ(cross->origin(), Cell(1, 0));
}
