// The obstacle kinds and the bring-down piece. Here they are the block base with their kind and
// record; their own reactions come with their obstacles.
#pragma once

#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/Properties.h"

/// A block of a kind with no behaviour of its own beyond the base.
template <E_Blocktype Kind, const BlockPropertyBase& (*Record)()>
class KindBlock : public BlockBase {
public:
    KindBlock() {
        type = Kind;
        _property = &Record();
    }
};

class BringdownBlock : public KindBlock<E_Blocktype::BRINGDOWN, &Properties::BRINGDOWN_BLOCK> {};
class BoxBlock : public KindBlock<E_Blocktype::BOX, &Properties::BOX_BLOCK> {};
class WoodBlock : public KindBlock<E_Blocktype::WOODBLOCK, &Properties::WOODBLOCK_BLOCK> {};
class ShieldBlock : public KindBlock<E_Blocktype::SHIELD, &Properties::SHIELD_BLOCK> {};
class BubbleBlock : public KindBlock<E_Blocktype::BUBBLE, &Properties::BUBBLE_BLOCK> {};
class JackInTheBoxBlock : public KindBlock<E_Blocktype::JACKINTHEBOX, &Properties::JACKINTHEBOX_BLOCK> {};
class BigPlateBlock : public KindBlock<E_Blocktype::BIGPLATE, &Properties::BIGPLATE_BLOCK> {
public:
    bool IsKnockBackable() const override { return false; }
};
class GamchoBlock : public KindBlock<E_Blocktype::GAMCHO, &Properties::GAMCHO_BLOCK> {};
