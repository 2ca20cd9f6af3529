/*
 * Builds one cell from its board-string entry and answers the board's questions about it
 * afterwards. Init parses the entry, then takes tile, layers and block from the object factory,
 * each placed at the display position worked out from column and row. The tile and block pointers
 * are shared state: the predicates read them, and the attach and detach methods and Destroy change
 * them. DrawOutlines looks at neighbouring cells, so it needs those initialised first. In play,
 * setNewBlock fills a cell from its preset list, its generator or a random colour, in that order.
 */
#include "puzzle/engine/BoardCell.h"

#include <cmath>

#include "foundation/Debug.h"
#include "foundation/PoolItemContainer.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCellCollider.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/engine/LevelText.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/Generator.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

constexpr float kCellW = GameEngineConfig::BOARDCELL_WIDTH;
constexpr float kCellH = GameEngineConfig::BOARDCELL_HEIGHT;
// Distance from the cell's centre to its outline pieces, on both axes.
constexpr float kOutlineOffset = 52.5f;

// The pointer leads into the optional itself, so it holds only as long as the parsed data lives;
// an absent parameter becomes null.
const GameBoardObjectParameter* Param(const std::optional<GameBoardObjectParameter>& p) { return p ? &*p : nullptr; }

}  // namespace

// The position depends on the board's column and row counts, so these must be set before a cell is
// made.
BoardCell::BoardCell(Board* board, int col, int row) : _board(board), _col(col), _row(row) { ComputeDisplayPosition(); }

// Defined here because the collider's unique_ptr needs the complete type, which the header only
// forward-declares. Block and tile are not released by it; Destroy does that.
BoardCell::~BoardCell() = default;

void BoardCell::ComputeDisplayPosition() {
    // Centres the grid on 0. With 12 columns, column 0 lies 5.5 cell widths left of the centre and
    // column 11 the same distance right, apart from the rounding down of the cell's own centre.
    displayX = std::floor(kCellW * static_cast<float>(_col) + kCellW / 2) - kCellW * static_cast<float>(_board->colCount) / 2;
    displayY = std::floor(kCellH * static_cast<float>(_row) + kCellH / 2) - kCellH * static_cast<float>(_board->rowCount) / 2;
}

void BoardCell::Init(std::string_view entry) {
    BoardCellData data;
    data.ParseData(entry);
    initialBoardCellData = data;
    InitDynamicData();
    isUsing = !data.isNotUsing;
    // An unused cell keeps its parsed entry but gets no tile, block or collider, which is why
    // later methods test for null.
    if (!isUsing) return;
    GameBoardManager& factory = GameBoardManager::Instance();

    tile = factory.AllocTile(data.tiletype, Param(data.tileparam));
    if (tile) {
        tile->x(displayX);
        tile->y(displayY);
        tile->z(0);
        tile->AssignBoardCell(this);
    }
    if (data.tileparam) {
        const GameBoardObjectParameter& p = *data.tileparam;
        isGenerator = p.S == 1 || p.S == 2;
        static constexpr const char* kDirections[] = {"S", "E", "N", "W"};
        static constexpr BoardCellStep kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        // D indexes both tables: 1 gives "E" and the step (1, 0). A value outside 0 to 3 leaves
        // the default, "S" with (0, -1).
        if (p.D >= 0 && p.D <= 3) {
            dropDirection = kDirections[p.D];
            v2DropDirectionVector = kSteps[p.D];
        }
        if (p.C == 1) {
            isBringdownDestination = true;
            if (tile) tile->SetAsBringDownDestination(p.D);
        }
    }
    // Has to follow the reading of D, since the skin depends on the final direction. A null tile
    // simply fails the cast.
    if (auto* pipe = dynamic_cast<PipeTile*>(tile)) pipe->SetSkinDirection(dropDirection);

    // Tile layers and blocks exist on NORMAL tiles only; for other tiles these parts of the entry
    // are ignored.
    const bool normal = tile && tile->type == E_Tiletype::NORMAL;
    if (normal && data.tilelayeredtype != E_TileLayeredType::NONE) {
        if (TileLayeredBase* layer = factory.AllocTileLayeredBase(data.tilelayeredtype, Param(data.tilelayeredparam)))
            tile->AttachTileLayered(layer);
    }
    if (normal && data.blocktype != E_Blocktype::NONE) {
        if (BlockBase* b = factory.AllocBlock(data.blocktype, Param(data.blockparam))) {
            b->x(displayX);
            b->y(displayY);
            b->z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * _row));
            b->AssignBoardCell(this);
            block = b;
            if (data.blocklayeredtype != E_BlockLayeredType::NONE) {
                if (BlockLayeredBase* layer = factory.AllocBlockLayeredBase(data.blocklayeredtype, Param(data.blocklayeredparam)))
                    b->AttachBlockLayered(layer);
            }
        }
    }
    _bccCollider = std::make_unique<BoardCellCollider>();
    _bccCollider->SetBoardCell(this, _board->touchLayer());
}

void BoardCell::InitPresetData(const std::vector<std::string_view>& entries) {
    _presetData.clear();
    for (std::string_view entry : entries) {
        // Skipped entries take no turn: "O", a, "O", b leaves a and b as the first two blocks.
        if (entry == "O") continue;
        BoardCellData data;
        data.ParseData(entry);
        _presetData.push_back(data);
    }
}

void BoardCell::Destroy() {
    initialBoardCellData.reset();
    if (block) block->Destroy();
    block = nullptr;
    if (tile) tile->Destroy();
    tile = nullptr;
    if (_bccCollider) _bccCollider->Destroy();
    _bccCollider.reset();
    for (auto& piece : _outlines)
        if (IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(piece);
    _outlines.clear();
}

// Sets only the cell's side of the link; callers also call AssignBoardCell on the block. If the
// cell is taken, the block already there stays and its depth is left alone.
void BoardCell::AttachBlock(BlockBase* b) {
    if (AttachBlockOnTrial(b)) UpdateBlockDepth();
}

bool BoardCell::AttachBlockOnTrial(BlockBase* b) {
    if (block) {
        Brimlet::Debug::Log("[BoardCell][AttachBlock] 블럭이 이미 있다");
        return false;
    }
    block = b;
    return true;
}

void BoardCell::UpdateBlockDepth() {
    if (block) block->z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * _row));
}

void BoardCell::DetachBlock() {
    if (!block) {
        Brimlet::Debug::Log("[BoardCell][detachBlock] 블럭이 없다");
        return;
    }
    block = nullptr;
}

void BoardCell::ResetPosition() {
    if (!block) return;
    block->x(displayX);
    block->y(displayY);
    block->z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * _row));
}

bool BoardCell::IsTileOccupiable() const { return tile && tile->type == E_Tiletype::NORMAL; }
bool BoardCell::IsUserSwappable() const { return block && block->IsSwappableState(); }
bool BoardCell::IsMatchable() const { return block && block->IsMatchableState(); }
bool BoardCell::IsPoppable() const { return block && block->IsPoppableState(); }
bool BoardCell::IsBlockShufflable() const { return block && block->IsShufflable(); }

// A missing block or a property of another kind gives a null pointer, hence false.
bool BoardCell::IsActivatableByDoubleClick() const {
    const auto* special = block ? dynamic_cast<const SpecialBlockPropertyBase*>(block->_property) : nullptr;
    return special && special->isActivatableByDoubleClick;
}

// An empty cell qualifies too, as long as its NORMAL tile carries no layer.
bool BoardCell::IsCarpetable() const {
    return IsTileOccupiable() && !tile->IsLayered() && (!block || !block->IsPreventCarpet());
}

bool BoardCell::IsCarpetSourceable() const { return tile && tile->IsCarpeted() && (!block || !block->IsLayered()); }

bool BoardCell::IsBubbleable() const {
    return IsTileOccupiable() && (!block || (block->type == E_Blocktype::NORMAL && !block->IsLayered()));
}

bool BoardCell::IsJackInTheBoxable() const { return IsTileOccupiable() && (!block || block->IsJackInTheBoxable()); }

bool BoardCell::IsSingleHammerAble() const {
    if (!isUsing || !IsTileOccupiable()) return false;
    // A block hides the tile beneath it: the tile is asked only when the cell is empty.
    return block ? block->IsSingleHammerAble() : tile->IsSingleHammerAble();
}

bool BoardCell::IsCrossHammerAble() const {
    if (!isUsing || !IsTileOccupiable()) return false;
    return block ? block->IsCrossHammerAble() : tile->IsCrossHammerAble();
}

int BoardCell::GetBlockHealth() const { return block ? block->health : 0; }

rt::EventToken BoardCell::AddEventListner(E_BoardCellEvent type, BoardCellEvent::Handler listener) {
    // The event is created with its first listener, so dispatching a type nobody has listened to
    // does nothing.
    auto& event = _bcEvents[type];
    if (!event) event = std::make_unique<BoardCellEvent>();
    return event->Subscribe(std::move(listener));
}

void BoardCell::RemoveEventListener(E_BoardCellEvent type, rt::EventToken token) {
    auto it = _bcEvents.find(type);
    if (it != _bcEvents.end()) it->second->Unsubscribe(token);
}

void BoardCell::DispatchEvent(E_BoardCellEvent type, AbstractGameBoardObject* data) {
    auto it = _bcEvents.find(type);
    if (it != _bcEvents.end()) it->second->Raise(this, data);
}

rt::Vec3 BoardCell::GetWorldPosition() const { return _bccCollider ? _bccCollider->GetWorldPosition() : rt::Vec3{}; }

void BoardCell::SetTouchEnabled(bool enabled) {
    if (_bccCollider) _bccCollider->SetEnable(enabled);
}

// Without refresh the display position stays at the old place until RefreshPosition is called. The
// block itself is not moved in either case; ResetPosition does that.
void BoardCell::ChangePosition(int col, int row, bool refresh) {
    Col(col);
    Row(row);
    if (refresh) RefreshPosition();
}

void BoardCell::RefreshPosition() { ComputeDisplayPosition(); }

// Keeps the neighbour lists, so the drop routes can be rebuilt without finding neighbours again.
void BoardCell::ClearDroppingGrid() {
    dropToRouteVertices.clear();
    dropFromRouteVertices.clear();
    dropgridflag = false;
}

void BoardCell::ClearPositionalRelatedProperties() {
    dropToRouteVertices.clear();
    dropFromRouteVertices.clear();
    listNearBoardCell.clear();
    listDiagnalBoardCell.clear();
    dropgridflag = false;
    checkingflag = false;
}

void BoardCell::InitDynamicData() {
    dropgridflag = false;
    checkingflag = false;
    _fPreviousBlockSpeed = 0;
}

void BoardCell::AddOutline(bool corner, rt::Vec2 position, std::optional<float> rotation) {
    std::shared_ptr<Brimlet::PoolItemContainer> item = IngameObjectPoolManager::Instance()->GetItem("OUTLINE");
    rt::GameObject* go = item ? item->GetItem() : nullptr;
    if (!go) return;
    GameBoardDisplayManager::Instance().AddOuterEffect(go);
    if (auto* sprite = go->GetComponent<rt::SpriteRenderer>())
        sprite->sprite = rt::AssetLoader::Current().LoadSprite(corner ? "OUTLINE_CORNER" : "OUTLINE_LINE");
    go->transform()->SetLocalPosition({position.x, position.y, 0});
    if (rotation) go->transform()->SetLocalEulerAngles({0, 0, *rotation});
    // Keeping the pool item lets Destroy hand it back later.
    _outlines.push_back(item);
}

void BoardCell::DrawOutlines() {
    if (!isUsing || !tile || tile->type == E_Tiletype::PIPE) return;
    // A side is open when the neighbour is absent, unused or a pipe, so pipes count as outside the
    // playing area.
    const auto open = [this](int dc, int dr) {
        const BoardCell* other = _board->getBoardCellByPos(_col + dc, _row + dr);
        return !other || !other->isUsing || (other->tile && other->tile->type == E_Tiletype::PIPE);
    };
    const float x = displayX, y = displayY, d = kOutlineOffset;
    const bool left = open(-1, 0), right = open(1, 0), up = open(0, 1), down = open(0, -1);
    if (left) AddOutline(false, {x - d, y}, 90.0f);
    if (right) AddOutline(false, {x + d, y}, 90.0f);
    if (up) AddOutline(false, {x, y + d}, std::nullopt);
    if (down) AddOutline(false, {x, y - d}, std::nullopt);
    // A corner needs both sides and the diagonal open. Cell (0, 0) with open left, down and (-1,
    // -1) gets one at (x - 52.5, y - 52.5), turned by 90; a used non-pipe diagonal cell suppresses
    // it.
    if (left && up && open(-1, 1)) AddOutline(true, {x - d, y + d}, std::nullopt);
    if (right && up && open(1, 1)) AddOutline(true, {x + d, y + d}, -90.0f);
    if (left && down && open(-1, -1)) AddOutline(true, {x - d, y - d}, 90.0f);
    if (right && down && open(1, -1)) AddOutline(true, {x + d, y - d}, 180.0f);
}

void BoardCell::setNewBlock() {
    GameBoardManager& factory = GameBoardManager::Instance();
    BlockBase* b = nullptr;
    // While preset entries remain they decide, and the generator is not asked for a block
    // that would only be thrown away.
    if (_presetData.empty() && generator) b = generator->GenerateBlock();
    if (!b && !_presetData.empty()) {
        // Copied before the erase, because the parameter pointer passed below must not lead into
        // the vector. With two presets, calls one and two use them up and the third asks the
        // generator.
        const BoardCellData entry = _presetData.front();
        _presetData.erase(_presetData.begin());
        b = factory.AllocBlock(entry.blocktype, Param(entry.blockparam));
    }
    // Reached when there is neither preset nor generator, or when either yields no block.
    if (!b) {
        GameBoardObjectParameter param;
        param.C = GameState::Instance()->PickColorFromDropTable();
        b = factory.AllocBlock(E_Blocktype::NORMAL, &param);
    }
    if (!b) return;
    // Starts the block one cell against the drop direction: for (0, -1), x is unchanged and y is
    // one cell higher, so it falls into place.
    b->x(displayX - kCellH * static_cast<float>(v2DropDirectionVector.x));
    b->y(displayY - kCellW * static_cast<float>(v2DropDirectionVector.y));
    b->z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * _row));
    b->AssignBoardCell(this);
    // The cell must be empty here, as AttachBlock refuses a second block.
    AttachBlock(b);
    // Hands over the speed last recorded for this cell, or 0 after InitDynamicData.
    b->SetNewBlock(_fPreviousBlockSpeed);
}
