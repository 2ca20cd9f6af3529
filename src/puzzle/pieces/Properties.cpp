/*
 * Builds the records that say how each kind of piece, tile and layer looks, sounds and behaves.
 * The Registry constructor fills them from rows: Fill copies names and abilities, Special and
 * LineNames add what special pieces need, and a local lambda does the same for the layers on
 * blocks. Fields that no step writes keep the defaults of their record type. The accessors at the
 * end hand out const references into the single Registry held by R().
 */
#include "puzzle/pieces/Properties.h"

namespace {

// One row of the block ability table, in the records' field order.
struct Abilities {
    // The rows below are matched to these fields by position alone. Fourteen bools stand in a run,
    // so moving or inserting one here shifts the meaning of every row while the code still
    // compiles; change the struct, the rows and the column heading together.
    bool preventCarpet, jackable, shufflable, droppable, swappable, matchable, poppable, swapForced, singleHammer,
        popAffectNear, affectableByNear, affectableBySkill, obstacle, collectEffect;
    int defaultColor, defaultLevel;
    float extraPopDelay;
};

// Also filled by position. The skin and icon names often differ from the kind's name: the bubble
// uses skin "SAND" and the box uses "JELLY", so look up art through the record.
struct Names {
    const char* skin;
    const char* icon;
    const char* prefix;
    bool skeleton;
    bool staticIdle;
    E_SoundType make;
    E_SoundType pop;
};

// Writes the fields shared by block records, and takes special records too because they derive
// from the same base. Of the animation names it sets only the prefix; idle, pop and the others
// stay at their defaults unless a later line replaces them.
void Fill(BlockPropertyBase& r, const Names& n, const Abilities& a) {
    r.skinnamebase = n.skin;
    r.iconnamebase = n.icon;
    r.animation_prefix = n.prefix;
    r.isSkeleton = n.skeleton;
    r.isStaticIdle = n.staticIdle;
    r.SFX_MAKE = n.make;
    r.SFX_POP = n.pop;
    r.isPreventCarpet = a.preventCarpet;
    r.isJackInTheBoxable = a.jackable;
    r.isShufflable = a.shufflable;
    r.isDroppable = a.droppable;
    r.isSwappable = a.swappable;
    r.isMatchable = a.matchable;
    r.isPoppable = a.poppable;
    r.isSwapForced = a.swapForced;
    r.isSingleHammerable = a.singleHammer;
    r.isPopAffectNear = a.popAffectNear;
    r.isAffectableByNear = a.affectableByNear;
    r.isAffectableByNearPoppedBySkill = a.affectableBySkill;
    r.IsObstacle = a.obstacle;
    r.IsCollectEffect = a.collectEffect;
    r.default_color = a.defaultColor;
    r.default_level = a.defaultLevel;
    r.extraPopDelay = a.extraPopDelay;
}

// Adds the two flags that Fill cannot reach, as they exist only on special records. A true
// postAffect moves the skill from the start of the popping to its end.
void Special(SpecialBlockPropertyBase& r, bool doubleClick, bool postAffect) {
    r.isActivatableByDoubleClick = doubleClick;
    r.isPostAffect = postAffect;
}

// The two line pieces share one skeleton skin and the prefix "BOMB2", so the word keeps their
// animations apart: "VERTICAL" gives "IDLEVERTICAL" and "POPVERTICAL".
void LineNames(BlockPropertyBase& r, const std::string& word) {
    r.animation_idle = "IDLE" + word;
    r.animation_pop = "POP" + word;
    r.animation_make = "MAKE" + word;
    r.animation_hint = "HINT" + word;
    r.animation_countdown = "WILD" + word;
}

constexpr E_SoundType kNone = E_SoundType::NONE;
constexpr E_SoundType kSpecial = E_SoundType::BLOCK_MATCH_SPECIAL;

// The records are plain members, so their addresses stay fixed for the Registry's lifetime and
// pieces can keep pointers to them.
struct Registry {
    BlockPropertyBase normal, bringdown, box, wood, shield, bubble, jack, bigplate, gamcho;
    SpecialBlockPropertyBase vertical, horizontal, bomb, rainbow, boomerang, bonusbomb, bigbonusbomb;
    TilePropertyBase normalTile, pipeTile;
    TileLayeredPropertyBase sand, carpet;
    BlockLayeredPropertyBase rope, slime, ice;

    // Reading a row by its heading: normal is the one kind with shuf and mtch true, so it alone is
    // shuffled and matched by colour.
    Registry() {
        //                         carp jack shuf drop swap mtch pop  forc hamr near byNr bySk obst coll col lvl delay
        Fill(normal, {"NORMAL_SPINE", "NORMAL", "", true, true, kNone, kNone},
             {false, true, true, true, true, true, true, false, true, true, false, false, false, true, 0, 1, 0});
        // The two line pieces are the only kinds with an extra pop delay, 0.2.
        Fill(vertical, {"BOMB_SPINE", "VERTICAL", "BOMB2", true, false, kSpecial, kNone},
             {false, true, false, true, true, false, true, true, true, true, false, false, false, true, 0, 1, 0.2f});
        LineNames(vertical, "VERTICAL");
        Special(vertical, true, false);
        Fill(horizontal, {"BOMB_SPINE", "HORIZONTAL", "BOMB2", true, false, kSpecial, kNone},
             {false, true, false, true, true, false, true, true, true, true, false, false, false, true, 0, 1, 0.2f});
        LineNames(horizontal, "HORIZONTAL");
        Special(horizontal, true, false);
        Fill(bomb, {"BOMB_SPINE", "BOMB", "BOMB", true, false, kSpecial, kNone},
             {false, true, false, true, true, false, true, true, true, true, false, false, false, true, 0, 1, 0});
        Special(bomb, true, true);
        // Unlike the other special pieces, the bonus bombs can be neither swapped nor popped by
        // these flags, and a double click does not activate them; they still drop.
        Fill(bonusbomb, {"BOMB_SPINE", "", "BONUSBOMB", true, false, kSpecial, kNone},
             {false, true, false, true, false, false, false, true, true, false, false, false, false, false, 0, 1, 0});
        Special(bonusbomb, false, false);
        Fill(bigbonusbomb, {"TNT", "", "", false, true, kSpecial, kNone},
             {false, true, false, true, false, false, false, true, true, false, false, false, false, false, 0, 1, 0});
        bigbonusbomb.animation_idle = "BONUSIDLE";
        Special(bigbonusbomb, false, true);
        // The rainbow is the one swappable special piece without swapForced.
        Fill(rainbow, {"WILD_SPINE", "WILD", "WILD", true, false, kSpecial, kNone},
             {false, true, false, true, true, false, true, false, true, true, false, false, false, true, 0, 1, 0});
        rainbow.animation_pop = "";
        Special(rainbow, true, false);
        Fill(boomerang, {"WILD_SPINE", "PLANE", "PLANE", true, false, kSpecial, kNone},
             {false, true, false, true, true, false, true, true, true, true, false, false, false, true, 0, 1, 0});
        boomerang.animation_pop = "";
        Special(boomerang, true, false);
        // Neither poppable nor hammerable and not counted as an obstacle, but it drops and swaps
        // like a normal piece.
        Fill(bringdown, {"BRINGDOWN", "BRINGDOWN", "BRINGDOWN", true, false, kNone, E_SoundType::OBSTACLE_BRINGDOWN_POP},
             {true, false, false, true, true, false, false, false, false, false, false, false, false, true, 0, 1, 0});
        // The box is the only full block with bySk true, so a neighbour popped by a skill affects
        // it as well as one popped plainly.
        Fill(box, {"JELLY", "SLIME_BEAR", "JELLYRING", true, true, kNone, kNone},
             {true, true, false, false, false, false, true, false, true, false, true, true, true, true, 0, 1, 0});
        Fill(wood, {"WOODBOX", "WOODBLOCK", "WOODBOX", true, true, kNone, kNone},
             {true, true, false, false, false, false, true, false, true, false, true, false, true, true, 0, 1, 0});
        // The shield is the only obstacle that drops and swaps; the others stay where they are.
        Fill(shield, {"CUSION", "SHIELD", "CUSION", true, true, kNone, kNone},
             {true, true, false, true, true, false, true, false, true, false, true, false, true, true, 0, 1, 0});
        Fill(bubble, {"SAND", "BUBBLE", "SAND", true, true, E_SoundType::OBSTACLE_SAND_MAKE, E_SoundType::OBSTACLE_SAND_POP},
             {true, true, false, false, false, false, true, false, true, false, true, false, true, false, 0, 1, 0});
        // The truck has jack false, as has the big plate, the only other obstacle so marked.
        Fill(jack, {"TRUCK", "JACKINTHEBOX", "TRUCK", true, false, kNone, kNone},
             {true, false, false, false, false, false, true, false, true, false, true, false, true, true, 0, 1, 0});
        // The big plate has the one default level other than 1.
        Fill(bigplate, {"BIGPLATE", "BIGPLATE", "", true, true, kNone, E_SoundType::OBSTACLE_LIPSTICK_COLLECT},
             {true, false, false, false, false, false, true, false, true, false, true, false, true, true, 0, 7, 0});
        // The one row with a default colour other than 0.
        Fill(gamcho, {"GAMCHO", "GAMCHO", "", false, true, kNone, kNone},
             {true, true, false, false, false, false, true, false, true, false, true, false, true, true, 1, 1, 0});

        // Tiles have no ability row. Only the fields assigned here differ from the defaults of the
        // tile records.
        normalTile.skinnamebase = "TILE";
        pipeTile.skinnamebase = "PIPE";
        pipeTile.animation_prefix = "PIPE";
        pipeTile.isSkeleton = true;

        sand.skinnamebase = "HIDDEN";
        sand.animation_prefix = "HIDDENTILE";
        sand.isSkeleton = true;
        sand.SFX_POP = E_SoundType::OBSTACLE_GLASS_POP;
        // Of the two tile layers, only this one is marked poppable and open to the single hammer;
        // the carpet keeps the defaults for both.
        sand.isPoppable = true;
        sand.isSingleHammerable = true;
        carpet.skinnamebase = "CARPET";
        carpet.iconnamebase = "CARPET";
        carpet.animation_prefix = "CARPET";
        carpet.animation_make = "START";
        carpet.isSkeleton = true;

        // Every layer on a block uses a skeleton, prevents swapping and can be hammered. They
        // differ in whether the block under them may still drop or match.
        const auto layer = [](BlockLayeredPropertyBase& r, const char* skin, const char* icon, const char* prefix,
                              bool preventDrop, bool preventMatch, bool byNear, bool collectEffect) {
            r.skinnamebase = skin;
            r.iconnamebase = icon;
            r.animation_prefix = prefix;
            r.isSkeleton = true;
            r.isPreventDrop = preventDrop;
            r.isPreventSwap = true;
            r.isPreventMatch = preventMatch;
            r.isSingleHammerable = true;
            r.isAffectableByNear = byNear;
            // One argument drives both flags, so a layer reacts to plain pops and skill pops
            // nearby alike, or to neither.
            r.isAffectableByNearPoppedBySkill = byNear;
            r.IsCollectEffect = collectEffect;
        };
        // Ice prevents only the swap: the block under it still drops and matches.
        layer(ice, "ICE", "ICE", "ICE", false, false, false, true);
        ice.SFX_POP = E_SoundType::OBSTACLE_ICE_POP;
        // Slime is the strictest layer, preventing drop, swap and match, and the only one affected
        // by pops nearby. Rope prevents drop and swap but leaves matching open.
        layer(slime, "JELLY", "SLIME_BEAR", "JELLY", true, true, true, false);
        layer(rope, "ROPE", "ROPE", "ROPE", true, false, false, true);
    }
};

// A function-local static is built on the first call, so a piece made during the start-up of
// another source file still finds complete records. Building happens once even if threads race for
// the first call.
Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

// A new kind needs a Registry member, its fill step and an accessor here. A member left without a
// fill step would still compile and give out bare defaults.
const BlockPropertyBase& Properties::NORMAL_BLOCK() { return R().normal; }
const SpecialBlockPropertyBase& Properties::VERTICAL_BLOCK() { return R().vertical; }
const SpecialBlockPropertyBase& Properties::HORIZONTAL_BLOCK() { return R().horizontal; }
const SpecialBlockPropertyBase& Properties::BOMB_BLOCK() { return R().bomb; }
const SpecialBlockPropertyBase& Properties::RAINBOW_BLOCK() { return R().rainbow; }
const BlockPropertyBase& Properties::BRINGDOWN_BLOCK() { return R().bringdown; }
const BlockPropertyBase& Properties::BOX_BLOCK() { return R().box; }
const SpecialBlockPropertyBase& Properties::BOOMERANG_BLOCK() { return R().boomerang; }
const BlockPropertyBase& Properties::WOODBLOCK_BLOCK() { return R().wood; }
const BlockPropertyBase& Properties::SHIELD_BLOCK() { return R().shield; }
const SpecialBlockPropertyBase& Properties::BONUSBOMB_BLOCK() { return R().bonusbomb; }
const SpecialBlockPropertyBase& Properties::BIGBONUSBOMB_BLOCK() { return R().bigbonusbomb; }
const BlockPropertyBase& Properties::BUBBLE_BLOCK() { return R().bubble; }
const BlockPropertyBase& Properties::JACKINTHEBOX_BLOCK() { return R().jack; }
const BlockPropertyBase& Properties::BIGPLATE_BLOCK() { return R().bigplate; }
const BlockPropertyBase& Properties::GAMCHO_BLOCK() { return R().gamcho; }
const TilePropertyBase& Properties::NORMAL_TILE() { return R().normalTile; }
const TilePropertyBase& Properties::PIPE_TILE() { return R().pipeTile; }
const TileLayeredPropertyBase& Properties::SAND_TILELAYERED() { return R().sand; }
const TileLayeredPropertyBase& Properties::CARPET_TILELAYERED() { return R().carpet; }
const BlockLayeredPropertyBase& Properties::ROPE_BLOCKLAYERED() { return R().rope; }
const BlockLayeredPropertyBase& Properties::SLIME_BLOCKLAYERED() { return R().slime; }
const BlockLayeredPropertyBase& Properties::ICE_BLOCKLAYERED() { return R().ice; }
