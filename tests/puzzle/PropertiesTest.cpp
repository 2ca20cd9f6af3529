// The piece records read back against the authored ability tables: every block kind and every
// block layer kind, flag by flag, so a record that drifts from its table names the kind and the
// column.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/pieces/Properties.h"

namespace {

std::string Flags(std::initializer_list<bool> flags) {
    std::string out;
    for (bool f : flags) out += f ? 'y' : 'n';
    return out;
}

}  // namespace

TEST(PropertiesTest, BlockRecordsFollowTheAbilityTable) {
    // Columns: prevent carpet, jack-in-the-box-able, shufflable, droppable, swappable, matchable,
    // poppable, swap forced, single hammer, pop affects near, affectable by near, by near popped
    // by skill, obstacle, collect effect; then tap-activated and post-affect ('-' not special).
    struct Row {
        const char* kind;
        const BlockPropertyBase& record;
        const char* flags;
        const char* special;
        int defaultColor, defaultLevel;
        float extraPopDelay;
    } rows[] = {
        {"NORMAL", Properties::NORMAL_BLOCK(), "nyyyyyynyynnny", "--", 0, 1, 0},
        {"VERTICAL", Properties::VERTICAL_BLOCK(), "nynyynyyyynnny", "yn", 0, 1, 0.2f},
        {"HORIZONTAL", Properties::HORIZONTAL_BLOCK(), "nynyynyyyynnny", "yn", 0, 1, 0.2f},
        {"BOMB", Properties::BOMB_BLOCK(), "nynyynyyyynnny", "yy", 0, 1, 0},
        {"BONUSBOMB", Properties::BONUSBOMB_BLOCK(), "nynynnnyynnnnn", "nn", 0, 1, 0},
        {"BIGBONUSBOMB", Properties::BIGBONUSBOMB_BLOCK(), "nynynnnyynnnnn", "ny", 0, 1, 0},
        {"RAINBOW", Properties::RAINBOW_BLOCK(), "nynyynynyynnny", "yn", 0, 1, 0},
        {"BOOMERANG", Properties::BOOMERANG_BLOCK(), "nynyynyyyynnny", "yn", 0, 1, 0},
        {"BRINGDOWN", Properties::BRINGDOWN_BLOCK(), "ynnyynnnnnnnny", "--", 0, 1, 0},
        {"BOX", Properties::BOX_BLOCK(), "yynnnnynynyyyy", "--", 0, 1, 0},
        {"WOODBLOCK", Properties::WOODBLOCK_BLOCK(), "yynnnnynynynyy", "--", 0, 1, 0},
        {"SHIELD", Properties::SHIELD_BLOCK(), "yynyynynynynyy", "--", 0, 1, 0},
        {"BUBBLE", Properties::BUBBLE_BLOCK(), "yynnnnynynynyn", "--", 0, 1, 0},
        {"JACKINTHEBOX", Properties::JACKINTHEBOX_BLOCK(), "ynnnnnynynynyy", "--", 0, 1, 0},
        {"BIGPLATE", Properties::BIGPLATE_BLOCK(), "ynnnnnynynynyy", "--", 0, 7, 0},
        {"GAMCHO", Properties::GAMCHO_BLOCK(), "yynnnnynynynyy", "--", 1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const BlockPropertyBase& r = row.record;
        EXPECT_EQ(Flags({r.isPreventCarpet, r.isJackInTheBoxable, r.isShufflable, r.isDroppable, r.isSwappable, r.isMatchable,
                         r.isPoppable, r.isSwapForced, r.isSingleHammerable, r.isPopAffectNear, r.isAffectableByNear,
                         r.isAffectableByNearPoppedBySkill, r.IsObstacle, r.IsCollectEffect}),
                  row.flags);
        const auto* special = dynamic_cast<const SpecialBlockPropertyBase*>(&r);
        EXPECT_EQ(special ? Flags({special->isActivatableByDoubleClick, special->isPostAffect}) : "--", row.special);
        EXPECT_EQ(r.default_color, row.defaultColor);
        EXPECT_EQ(r.default_level, row.defaultLevel);
        EXPECT_EQ(r.default_direction, 0);
        EXPECT_EQ(r.default_distance, 0);
        EXPECT_FLOAT_EQ(r.extraPopDelay, row.extraPopDelay);
    }
}

TEST(PropertiesTest, BlockLayerRecordsFollowTheirTable) {
    // Columns: skeleton, prevent drop, prevent swap, prevent match, single hammer, affectable by
    // near, by near popped by skill, obstacle, collect effect.
    struct Row {
        const char* kind;
        const BlockLayeredPropertyBase& record;
        const char* names;  // skin / icon / prefix
        E_SoundType pop;
        const char* flags;
    } rows[] = {
        {"ICE", Properties::ICE_BLOCKLAYERED(), "ICE/ICE/ICE", E_SoundType::OBSTACLE_ICE_POP, "ynynynnyy"},
        {"SLIME", Properties::SLIME_BLOCKLAYERED(), "JELLY/SLIME_BEAR/JELLY", E_SoundType::NONE, "yyyyyyyyn"},
        {"SPRINGJAIL", Properties::ROPE_BLOCKLAYERED(), "ROPE/ROPE/ROPE", E_SoundType::NONE, "yyynynnyy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        const BlockLayeredPropertyBase& r = row.record;
        EXPECT_EQ(r.skinnamebase + "/" + r.iconnamebase + "/" + r.animation_prefix, row.names);
        EXPECT_EQ(r.SFX_POP, row.pop);
        EXPECT_EQ(Flags({r.isSkeleton, r.isPreventDrop, r.isPreventSwap, r.isPreventMatch, r.isSingleHammerable,
                         r.isAffectableByNear, r.isAffectableByNearPoppedBySkill, r.IsObstacle, r.IsCollectEffect}),
                  row.flags);
        EXPECT_EQ(r.default_level, 1);
        EXPECT_TRUE(r.isStaticIdle);
    }
}
