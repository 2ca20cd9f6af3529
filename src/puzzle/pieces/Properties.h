// The registry of the piece records: one record per kind, made together on first use and never
// changed afterwards. Pieces keep a pointer to their kind's record.
#pragma once

#include "puzzle/pieces/BoardObjectProperties.h"

// Gives read access to the shared records through static functions, so no Properties object is
// needed. A piece's constructor stores the address of its record, which it does not own and must
// not delete. The return type shows the family: special records add the double-click and
// post-affect flags, and layered ones describe what lies on a tile or block. Because all pieces of
// a kind share one record, changing values such as health and colour belong on the piece.
class Properties {
public:
    static const BlockPropertyBase& NORMAL_BLOCK();
    static const SpecialBlockPropertyBase& VERTICAL_BLOCK();
    static const SpecialBlockPropertyBase& HORIZONTAL_BLOCK();
    static const SpecialBlockPropertyBase& BOMB_BLOCK();
    static const SpecialBlockPropertyBase& RAINBOW_BLOCK();
    static const BlockPropertyBase& BRINGDOWN_BLOCK();
    static const BlockPropertyBase& BOX_BLOCK();
    static const SpecialBlockPropertyBase& BOOMERANG_BLOCK();
    static const BlockPropertyBase& WOODBLOCK_BLOCK();
    static const BlockPropertyBase& SHIELD_BLOCK();
    static const SpecialBlockPropertyBase& BONUSBOMB_BLOCK();
    static const SpecialBlockPropertyBase& BIGBONUSBOMB_BLOCK();
    static const BlockPropertyBase& BUBBLE_BLOCK();
    static const BlockPropertyBase& JACKINTHEBOX_BLOCK();
    static const BlockPropertyBase& BIGPLATE_BLOCK();
    static const BlockPropertyBase& GAMCHO_BLOCK();
    static const TilePropertyBase& NORMAL_TILE();
    static const TilePropertyBase& PIPE_TILE();
    static const TileLayeredPropertyBase& SAND_TILELAYERED();
    static const TileLayeredPropertyBase& CARPET_TILELAYERED();
    static const BlockLayeredPropertyBase& ROPE_BLOCKLAYERED();
    static const BlockLayeredPropertyBase& SLIME_BLOCKLAYERED();
    static const BlockLayeredPropertyBase& ICE_BLOCKLAYERED();
};
