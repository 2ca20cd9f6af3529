/*
 * Owns the board's pieces in four lists of shared pointers and hands out raw pointers, which
 * become invalid once the piece is disposed of. The Alloc methods build and register a piece;
 * UpdateMe steps tile layers, blocks and block layers, notes those that are finished and calls
 * Dispose at the end. The same pass records in _bStable whether everything rested, and IsStable
 * combines that with a fresh look at the lists.
 */
#include "puzzle/pieces/GameBoardManager.h"

#include <algorithm>

#include "foundation/Debug.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/NormalBlock.h"
#include "puzzle/pieces/ObstacleBlocks.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "runtime/Random.h"

namespace {

// Keeps a piece from being listed twice; after the first entry had freed it, a second one would
// make DisposeFrom call Destroy through a dead pointer.
template <class T>
void Remember(std::vector<T*>& list, T* object) {
    if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// Destroy runs while the owner still holds the object, since erasing the shared pointer may free
// it. The waiting list is emptied afterwards so that no stale pointers remain for the next tick.
template <class T>
void DisposeFrom(std::vector<std::shared_ptr<T>>& owners, std::vector<T*>& dispose) {
    for (T* object : dispose) {
        object->Destroy();
        auto it = std::find_if(owners.begin(), owners.end(), [object](const auto& p) { return p.get() == object; });
        if (it != owners.end()) owners.erase(it);
    }
    dispose.clear();
}

// Destroys the whole list before releasing its owners, so objects of the same list still exist
// while the others are being destroyed.
template <class T>
void DestroyAll(std::vector<std::shared_ptr<T>>& owners) {
    for (const auto& object : owners) object->Destroy();
    owners.clear();
}

// A new block class needs a case here; without one AllocBlock returns null for its type.
std::shared_ptr<BlockBase> MakeBlock(E_Blocktype type) {
    switch (type) {
        case E_Blocktype::NORMAL: return std::make_shared<NormalBlock>();
        case E_Blocktype::VERTICAL: return std::make_shared<VerticalBlock>();
        case E_Blocktype::HORIZONTAL: return std::make_shared<HorizontalBlock>();
        case E_Blocktype::BOMB: return std::make_shared<BombBlock>();
        case E_Blocktype::BONUSBOMB: return std::make_shared<BonusBombBlock>();
        case E_Blocktype::RAINBOW: return std::make_shared<RainbowBlock>();
        case E_Blocktype::BOOMERANG: return std::make_shared<BoomerangBlock>();
        case E_Blocktype::BRINGDOWN: return std::make_shared<BringdownBlock>();
        case E_Blocktype::BOX: return std::make_shared<BoxBlock>();
        case E_Blocktype::WOODBLOCK: return std::make_shared<WoodBlock>();
        case E_Blocktype::SHIELD: return std::make_shared<ShieldBlock>();
        case E_Blocktype::BUBBLE: return std::make_shared<BubbleBlock>();
        case E_Blocktype::JACKINTHEBOX: return std::make_shared<JackInTheBoxBlock>();
        case E_Blocktype::BIGPLATE: return std::make_shared<BigPlateBlock>();
        case E_Blocktype::GAMCHO: return std::make_shared<GamchoBlock>();
        case E_Blocktype::BIGBONUSBOMB: return std::make_shared<BigBonusBombBlock>();
        default: return nullptr;  // NONE and TOYBALL have no class
    }
}

}  // namespace

GameBoardManager::~GameBoardManager() { Brimlet::Debug::Log("???? GameBoardMAnager destroyed"); }

void GameBoardManager::Init() {
    if (_bInited) return;
    _bInited = true;
}

// Has no effect before Init. The flag stays set afterwards, so a board can be filled and cleared
// again without another Init.
void GameBoardManager::Clear() {
    if (!_bInited) return;
    DestroyAll(_listTile);
    DestroyAll(_listTileLayered);
    DestroyAll(_listBlock);
    DestroyAll(_listBlockLayered);
}

// Returns null for a type other than NORMAL or PIPE. Plain tiles are held until Clear: UpdateMe
// neither steps nor disposes of them.
TileBase* GameBoardManager::AllocTile(E_Tiletype type, const GameBoardObjectParameter* param) {
    std::shared_ptr<TileBase> tile;
    if (type == E_Tiletype::NORMAL) tile = std::make_shared<NormalTile>();
    if (type == E_Tiletype::PIPE) tile = std::make_shared<PipeTile>();
    if (!tile) return nullptr;
    tile->SetParam(param);
    tile->SetSkin();
    _listTile.push_back(tile);
    return tile.get();
}

TileLayeredBase* GameBoardManager::AllocTileLayeredBase(E_TileLayeredType type, const GameBoardObjectParameter* param) {
    std::shared_ptr<TileLayeredBase> layer;
    if (type == E_TileLayeredType::GRASS) layer = std::make_shared<GrassTileLayered>();
    if (type == E_TileLayeredType::CARPET) {
        layer = std::make_shared<CarpetTileLayered>();
        // The carpet is reported to GameState at creation, so callers must not report it a second
        // time.
        GameState::Instance()->DecreaseCollectTileLayeredCount(E_TileLayeredType::CARPET, -1, 1);
    }
    if (!layer) return nullptr;
    layer->SetParam(param);
    layer->SetSkin();
    _listTileLayered.push_back(layer);
    return layer.get();
}

BlockBase* GameBoardManager::AllocBlock(E_Blocktype type, const GameBoardObjectParameter* param) {
    std::shared_ptr<BlockBase> block = MakeBlock(type);
    // Comes before the counters, so a type without a class leaves the game state untouched.
    if (!block) return nullptr;
    if (type == E_Blocktype::BRINGDOWN) {
        GameState* state = GameState::Instance();
        // Moves one piece from the remaining count to the board count: 3 remaining and 0 on the
        // board become 2 and 1. BringdownBlock::Collect later lowers the board count.
        ++state->bringdownCountOnBoard;
        --state->bringdownRemain;
    }
    if (type == E_Blocktype::BUBBLE) GameState::Instance()->IncreaseCollectBlockCount(E_Blocktype::BUBBLE, -1, 1);
    // Parameters come before the skin because visuals depend on them: a bubble's SetSkin starts
    // its idle animation, whose name contains the health.
    block->SetParam(param);
    block->SetSkin();
    _listBlock.push_back(block);
    return block.get();
}

BlockLayeredBase* GameBoardManager::AllocBlockLayeredBase(E_BlockLayeredType type, const GameBoardObjectParameter* param) {
    std::shared_ptr<BlockLayeredBase> layer;
    if (type == E_BlockLayeredType::SPRINGJAIL) layer = std::make_shared<SpringJailBlockLayered>();
    if (type == E_BlockLayeredType::SLIME) layer = std::make_shared<SlimeBlockLayered>();
    if (type == E_BlockLayeredType::ICE) layer = std::make_shared<IceBlockLayered>();
    if (!layer) return nullptr;
    layer->SetParam(param);
    layer->SetSkin();
    _listBlockLayered.push_back(layer);
    return layer.get();
}

void GameBoardManager::UpdateMe(float delta) {
    // Assumed true and lowered by the first piece found unsettled; one that is waiting for
    // disposal counts as unsettled for this tick too.
    _bStable = true;
    for (std::size_t i = 0; i < _listTileLayered.size(); ++i) {
        TileLayeredBase* layer = _listTileLayered[i].get();
        layer->UpdateMe(delta);
        if (layer->IsReadyToDisposeState()) Remember(_listTileLayeredToDispose, layer);
        if (!layer->IsStableState()) _bStable = false;
    }
    // Blocks made during the pass are appended and first stepped on the next tick. Nothing a
    // block does in its step freezes or frees the board, so its state is read once for all.
    const std::size_t n = _listBlock.size();
    const bool frozen = BlockBase::IsBoardFrozen();
    // Uses an index because a block made during the pass is appended to this list, which can move
    // its storage and invalidate iterators. The raw pointer taken below stays good, as the block
    // itself does not move.
    for (std::size_t i = 0; i < n; ++i) {
        BlockBase* block = _listBlock[i].get();
        block->UpdateMe(delta, frozen);
        if (block->IsReadyToDisposeState()) Remember(_listBlockToDispose, block);
        if (!block->IsStableState()) _bStable = false;
    }
    // The appended blocks have not been stepped or checked yet, so the board cannot be called
    // stable on this tick.
    if (_listBlock.size() != n) _bStable = false;
    for (std::size_t i = 0; i < _listBlockLayered.size(); ++i) {
        BlockLayeredBase* layer = _listBlockLayered[i].get();
        layer->UpdateMe(delta);
        if (layer->IsReadyToDisposeState()) Remember(_listBlockLayeredToDispose, layer);
        if (!layer->IsStableState()) _bStable = false;
    }
    // Disposal waits until the three passes are over; erasing inside them would shift the indices
    // and skip a piece.
    Dispose();
}

// Blocks go before block layers, so when both finish in one tick the block is destroyed first,
// while its layer still exists.
void GameBoardManager::Dispose() {
    DisposeFrom(_listTileLayered, _listTileLayeredToDispose);
    DisposeFrom(_listBlock, _listBlockToDispose);
    DisposeFrom(_listBlockLayered, _listBlockLayeredToDispose);
}

// The recorded flag covers the last update, and the lists are then checked again because a piece
// may have changed state since, for example through PopAll. Empty lists count as resting.
bool GameBoardManager::IsStable() const {
    if (!_bStable) return false;
    const auto rests = [](const auto& list) {
        return std::all_of(list.begin(), list.end(), [](const auto& o) { return o->IsStableState(); });
    };
    return rests(_listTileLayered) && rests(_listBlock) && rests(_listBlockLayered);
}

// The loop holds iterators into the block list, so a SetPop override must not allocate blocks
// directly. Bring-down pieces pass the hit to their layer and stay.
void GameBoardManager::PopAll() {
    for (const auto& block : _listBlock) block->SetPop(true, false);
}

// Compares colour alone, whatever the kind of block: a gamcho whose group number equals the colour
// is hit as well.
void GameBoardManager::PopColor(int color) {
    for (const auto& block : _listBlock)
        if (block->color == color) block->SetPop(true, false);
}

void GameBoardManager::PopRandom() {
    const int color = rt::Random::Range(0, 5);
    PopColor(color);
}
