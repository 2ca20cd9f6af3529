// The constant records shared by every piece of one kind: visual and icon names, animation
// names, sounds, what the piece may do on the board and its parameter defaults.
#pragma once

#include <string>

#include "sound/E_SoundType.h"

// Plain data without behaviour, arranged by inheritance: names common to all pieces at the root,
// then flags, sounds and parameter defaults for blocks, tile layers and block layers. Pieces keep
// a pointer to their kind's record, so a changed value reaches those already on the board as well.
// What varies from piece to piece, such as health or colour, is kept in the piece.
class BoardObjectPropertyBase {
public:
    virtual ~BoardObjectPropertyBase() = default;
    std::string skinnamebase;
    std::string iconnamebase;
    std::string animation_prefix;
    // Pieces may extend this name: a bubble at health 2 turns the default into "IDLE_2".
    std::string animation_idle = "IDLE";
    std::string animation_pop = "POP";
    std::string animation_make = "MAKE";
    std::string animation_bounce = "BOUNCE";
    std::string animation_hint = "HINT";
    std::string animation_countdown = "WILD";
    bool isSkeleton = false;
    bool isStaticIdle = true;
};

// The defaults describe a fixed piece: it can be popped, but not dropped, swapped, matched or
// shuffled. A movable kind has to switch those flags on.
class BlockPropertyBase : public BoardObjectPropertyBase {
public:
    E_SoundType SFX_MAKE = E_SoundType::NONE;
    E_SoundType SFX_POP = E_SoundType::NONE;
    bool isPreventCarpet = true;
    bool isJackInTheBoxable = true;
    bool isShufflable = false;
    bool isDroppable = false;
    bool isSwappable = false;
    bool isMatchable = false;
    bool isPoppable = true;
    bool isSwapForced = false;
    bool isSingleHammerable = false;
    bool isPopAffectNear = false;
    bool isAffectableByNear = false;
    bool isAffectableByNearPoppedBySkill = false;
    bool IsObstacle = false;
    int default_color = 0;
    int default_level = 1;
    int default_direction = 0;
    int default_distance = 0;
    bool IsCollectEffect = false;
    float extraPopDelay = 0;
};

// The two extra flags are visible only through this type, not through a BlockPropertyBase pointer
// or reference.
class SpecialBlockPropertyBase : public BlockPropertyBase {
public:
    bool isActivatableByDoubleClick = false;
    bool isPostAffect = false;
};

class TilePropertyBase : public BoardObjectPropertyBase {};

// Differs from a block's defaults: not poppable, and an obstacle unless the record says otherwise.
class TileLayeredPropertyBase : public BoardObjectPropertyBase {
public:
    E_SoundType SFX_MAKE = E_SoundType::NONE;
    E_SoundType SFX_POP = E_SoundType::NONE;
    bool isPoppable = false;
    bool isSingleHammerable = false;
    bool IsObstacle = true;
    int default_color = 0;
    int default_level = 1;
    int default_direction = 0;
    int default_distance = 0;
};

// The isPrevent flags work in the opposite sense to a block's isDroppable, isSwappable and
// isMatchable: false here means the layer forbids nothing.
class BlockLayeredPropertyBase : public BoardObjectPropertyBase {
public:
    E_SoundType SFX_MAKE = E_SoundType::NONE;
    E_SoundType SFX_POP = E_SoundType::NONE;
    bool isPreventDrop = false;
    bool isPreventSwap = false;
    bool isPreventMatch = false;
    bool isSingleHammerable = false;
    bool isAffectableByNear = false;
    bool isAffectableByNearPoppedBySkill = false;
    bool IsObstacle = true;
    int default_color = 0;
    int default_level = 1;
    int default_direction = 0;
    int default_distance = 0;
    bool IsCollectEffect = false;
};
