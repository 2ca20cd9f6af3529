// The kinds of board objects the level data names, and the level and item kinds.
#pragma once

enum class E_Tiletype { NONE = 0, NORMAL = 1, PIPE = 2 };

enum class E_TileLayeredType { NONE = 0, GRASS = 1, CARPET = 2 };

// BONUSBOMB, TOYBALL and BIGBONUSBOMB have no letter: level data never places them.
enum class E_Blocktype {
    NONE = 0,
    NORMAL = 1,
    VERTICAL = 2,
    HORIZONTAL = 3,
    BOMB = 4,
    BONUSBOMB = 5,
    RAINBOW = 6,
    BOOMERANG = 7,
    BRINGDOWN = 8,
    BOX = 9,
    WOODBLOCK = 10,
    SHIELD = 11,
    BUBBLE = 12,
    JACKINTHEBOX = 13,
    BIGPLATE = 14,
    GAMCHO = 15,
    TOYBALL = 16,
    BIGBONUSBOMB = 17,
};

enum class E_BlockLayeredType { NONE = 0, SPRINGJAIL = 1, SLIME = 2, ICE = 3 };

enum class E_MissionType { NONE = 0, GOLDBAR = 1 };

enum class Enum_LevelType { Normal = 0, Special = 1 };

enum class E_ItemsType { NONE = 0, SINGLEHAMMER = 1, CROSSHAMMER = 2 };
