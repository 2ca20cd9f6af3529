/*
 * Places, skins, animates and tears down the floor pieces of the board, and passes moves and pops
 * on to a layer lying on them. A tile is bound to one cell by AssignBoardCell and takes one layer
 * by AttachTileLayered. When that layer is used up it calls back into DetachTileLayered, which
 * tells the board. SetSkin has to run before the steps that pick a floor animation, since these
 * play on the skeleton it finds. Skin, glow and arrow are pooled objects that Destroy hands back.
 */
#include "puzzle/pieces/TileBase.h"

#include "foundation/Debug.h"
#include "foundation/PoolItemContainer.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/pieces/Properties.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"

namespace {

// Enables the skeleton even when the animation is missing; true means that the animation was found
// and started on track 0.
bool Play(rt::SkeletonAnimation* skeleton, const std::string& name, bool loop) {
    if (!skeleton) return false;
    skeleton->SetEnabled(true);
    return skeleton->FindAnimation(name) && skeleton->SetAnimation(0, name, loop);
}

void Place(rt::GameObject* go, float x, float y, float z) {
    if (go) go->transform()->SetLocalPosition({x, y, z});
}

// The pool may already be gone at shutdown, so its instance is tested first. The reference is
// dropped either way, and an empty item is accepted.
void ReleaseTo(std::shared_ptr<Brimlet::PoolItemContainer>& item) {
    if (item && IngameObjectPoolManager::HasInstance()) IngameObjectPoolManager::Instance()->ReleaseItem(item);
    item.reset();
}

}  // namespace

// Each step of the type's enum value lowers z by one OFFSET_TYPE_Z: a type of value 2 gives value
// - 2 * OFFSET_TYPE_Z.
float AbstractTileObject::CalculateZOrder(float value) const {
    return value - static_cast<float>(GameEngineConfig::OFFSET_TYPE_Z * static_cast<int>(type));
}

// The base setter runs first because the glow is placed from the stored _fx, not from the
// argument. Layer and glow are separate objects, so each move is repeated for them, here and in y
// and z.
void TileBase::x(float value) {
    AbstractTileObject::x(value);
    if (_layered) _layered->x(value);
    if (rt::GameObject* glow = _goTileGlow.Get()) Place(glow, _fx, _fy, _fz - 200);
}

void TileBase::y(float value) {
    AbstractTileObject::y(value);
    if (_layered) _layered->y(value);
    if (rt::GameObject* glow = _goTileGlow.Get()) Place(glow, _fx, _fy, _fz - 200);
}

void TileBase::z(float value) {
    AbstractTileObject::z(value);
    if (_layered) _layered->z(value);
    // The glow keeps a fixed distance of 200 from the tile: z 50 puts it at -150.
    if (rt::GameObject* glow = _goTileGlow.Get()) Place(glow, _fx, _fy, _fz - 200);
}

void TileBase::SetSkin() {
    rt::GameObject* go = TakeSkin(GetSkinName());
    if (go) {
        _skeletonSkin = go->GetComponent<rt::SkeletonAnimation>();
        GameBoardDisplayManager::Instance().AddTileObject(go);
    }
    // A second pooled object with the same skin serves as the glow. It waits inactive until
    // PlayGlow.
    _picTileGlow = IngameObjectPoolManager::Instance()->GetItem(GetSkinName());
    if (rt::GameObject* glow = _picTileGlow ? _picTileGlow->GetItem() : nullptr) {
        _goTileGlow = glow;
        glow->SetActive(false);
        _skeletonTileGlow = glow->GetComponent<rt::SkeletonAnimation>();
        // PlayGlow takes an enabled skeleton for a running glow, so it must start disabled.
        if (rt::SkeletonAnimation* skeleton = _skeletonTileGlow.Get()) skeleton->SetEnabled(false);
        GameBoardDisplayManager::Instance().AddTileObject(glow);
    }
}

// The name is recorded even without a skeleton or a matching animation, so shownAnimation() tells
// what was asked for. Play enables the skeleton again, which lets a frozen floor change its pose.
void TileBase::ShowStill(const std::string& name, bool loop) {
    _strShownAnimation = name;
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    Play(skeleton, name, loop);
    // A still floor is drawn once and then costs nothing per frame.
    if (skeleton && _property->isStaticIdle) {
        // The forced step applies the new pose; it has to come before the skeleton is disabled.
        skeleton->UpdateAndDraw(GameEngineConfig::SKELETON_FIXED_STEP);
        skeleton->SetEnabled(false);
    }
}

// A tile that has a cell keeps it and the call is refused: moving it takes DetachFromBoardCell
// first.
void TileBase::AssignBoardCell(BoardCell* cell) {
    if (boardcell) {
        Brimlet::Debug::LogError("[TileBase][AssignBoardCell] 이미 다른셀에 할당되어있다");
        return;
    }
    boardcell = cell;
    // Kept after a detach, when boardcell is already null.
    lastboardcell = cell;
}

void TileBase::DetachFromBoardCell() {
    if (!boardcell) {
        Brimlet::Debug::LogError("[TileBase][DetachFromBoardCell] 이미 할당되어있는 셀이 없다");
        return;
    }
    boardcell = nullptr;
}

// Links both sides: the tile holds the layer and the layer learns its tile. A second layer is
// refused and null is ignored.
void TileBase::AttachTileLayered(TileLayeredBase* layer) {
    if (_layered) {
        Brimlet::Debug::LogError("[TileBase][AttachTileLayered] 이미 다른레이어드가 할당되어있다");
        return;
    }
    if (!layer) return;
    _layered = layer;
    layer->AssignTile(this);
    // The setters forward later moves only, so the layer is brought to the tile's present position
    // here.
    layer->x(_fx);
    layer->y(_fy);
    layer->z(_fz);
}

// Clears the tile's side of the link only; the layer drops its own pointer in
// SetPoppingStateComplete.
void TileBase::DetachTileLayered() {
    if (!_layered) {
        Brimlet::Debug::LogError("[TileBase][DetachTileLayered] 레이어드가 없다");
        return;
    }
    TileLayeredBase* layer = _layered;
    // Cleared before the notices go out, so that a listener asking this tile finds it bare.
    _layered = nullptr;
    if (boardcell) {
        boardcell->board()->OnTileLayeredRemoved(boardcell, layer);
        boardcell->DispatchEvent(E_BoardCellEvent::TILELAYERED_REMOVED, layer);
    }
}

bool TileBase::IsCarpeted() const { return _layered && _layered->type == E_TileLayeredType::CARPET; }

bool TileBase::IsSingleHammerAble() const { return _layered && _layered->IsSingleHammerAble(); }

// A bare tile depends on its own state alone; with a layer, both must be stable.
bool TileBase::IsStableState() const {
    return _enumGeneralState == E_TileState::STABLE && (!_layered || _layered->IsStableState());
}

void TileBase::SetPop() {
    // The stable test keeps a second hit during a running pop from costing another level. Hammer,
    // line and bomb pops come through here too.
    if (_layered && _layered->IsPoppable() && _layered->IsStableState() && _layered->health > 0) _layered->SetPoppingState();
}

void TileBase::SetCarpet() {
    if (_layered) return;
    TileLayeredBase* carpet = GameBoardManager::Instance().AllocTileLayeredBase(E_TileLayeredType::CARPET, nullptr);
    if (!carpet) return;
    // Attached before the make animation, so the carpet already lies at the tile's position when
    // it starts.
    AttachTileLayered(carpet);
    carpet->PlayMakeAnimation();
    carpet->PlayMakeSound();
}

// The argument is not used: the arrow follows the cell's dropDirection.
void TileBase::SetAsBringDownDestination(int) {
    _poolItemForBringdownIndicator = IngameObjectPoolManager::Instance()->GetItem("BRINGDOWN");
    rt::GameObject* arrow = _poolItemForBringdownIndicator ? _poolItemForBringdownIndicator->GetItem() : nullptr;
    if (!arrow) return;
    _goBringdownIndicator = arrow;
    GameBoardDisplayManager::Instance().AddOuterEffect(arrow);
    // East and west cross over: the arrow of an eastward cell points left.
    std::string word;
    if (boardcell) {
        const std::string& d = boardcell->dropDirection;
        // Direction "E" plays "BRINGARROW_LEFT", "S" plays "BRINGARROW_DOWN".
        word = d == "S" ? "DOWN" : d == "E" ? "LEFT" : d == "N" ? "UP" : d == "W" ? "RIGHT" : "";
    }
    Play(arrow->GetComponent<rt::SkeletonAnimation>(), "BRINGARROW_" + word, true);
    // Placed once, at z 0. The position setters do not move the arrow, so the tile needs its final
    // place before this call.
    Place(arrow, _fx, _fy, 0);
}

void TileBase::PlayGlow() {
    rt::SkeletonAnimation* skeleton = _skeletonTileGlow.Get();
    // A request during a running glow is dropped, which also keeps a second handler from being
    // subscribed.
    if (!skeleton || skeleton->enabled()) return;
    if (rt::GameObject* glow = _goTileGlow.Get()) glow->SetActive(true);
    skeleton->SetEnabled(true);
    _glowToken = skeleton->completed.Subscribe([this](const rt::SkeletonAnimation::TrackEntry&) {
        rt::SkeletonAnimation* s = _skeletonTileGlow.Get();
        if (!s) return;
        // The handler removes itself, so each run has its own subscription. Disabling the skeleton
        // then opens the way for the next PlayGlow.
        s->completed.Unsubscribe(_glowToken);
        s->SetEnabled(false);
        if (rt::GameObject* glow = _goTileGlow.Get()) glow->SetActive(false);
    });
    if (skeleton->FindAnimation("HIGHLIGHTTILE")) skeleton->SetAnimation(0, "HIGHLIGHTTILE", false);
}

void TileBase::ReleaseArrow() {
    ReleaseTo(_poolItemForBringdownIndicator);
    _goBringdownIndicator = {};
}

void TileBase::Destroy() {
    if (_bDestroyed) return;
    _bDestroyed = true;
    // The handler holds a bare this, while the glow object goes back to the pool and may outlive
    // the tile.
    if (rt::SkeletonAnimation* glow = _skeletonTileGlow.Get()) glow->completed.Unsubscribe(_glowToken);
    // The layer goes down with the tile directly, without DetachTileLayered, so the board gets no
    // removal notice.
    if (_layered) _layered->Destroy();
    _layered = nullptr;
    ReleaseSkin();
    ReleaseTo(_picTileGlow);
    _goTileGlow = {};
    _skeletonTileGlow = {};
    ReleaseArrow();
}

NormalTile::NormalTile() {
    type = E_Tiletype::NORMAL;
    _property = &Properties::NORMAL_TILE();
}

void NormalTile::AssignBoardCell(BoardCell* cell) {
    TileBase::AssignBoardCell(cell);
    if (!boardcell) return;
    // Column 2, row 3 gives 5 % 2 = 1 and so "BGTILE2"; column 2, row 2 gives "BGTILE1".
    ShowStill((boardcell->Col() + boardcell->Row()) % 2 == 1 ? "BGTILE2" : "BGTILE1", false);
}

PipeTile::PipeTile() {
    type = E_Tiletype::PIPE;
    _property = &Properties::PIPE_TILE();
}

// No glow is taken for a pipe, so PlayGlow returns at once on it.
void PipeTile::SetSkin() {
    rt::GameObject* go = TakeSkin(GetSkinName());
    if (!go) return;
    _skeletonSkin = go->GetComponent<rt::SkeletonAnimation>();
    // Drawn above the blocks.
    GameBoardDisplayManager::Instance().AddOuterEffect(go);
}

// Stores the step towards the next cell, which SetJoint reads, and turns the skin if there is one.
// Row numbers grow to the north: "N" steps by +1.
void PipeTile::SetSkinDirection(const std::string& direction) {
    _strDirection = direction;
    float angle = -1;
    if (direction == "S") {
        _vec2DirectionX = 0, _vec2DirectionY = -1, angle = 0;
    } else if (direction == "N") {
        _vec2DirectionX = 0, _vec2DirectionY = 1, angle = 180;
    } else if (direction == "W") {
        _vec2DirectionX = -1, _vec2DirectionY = 0, angle = 270;
    } else if (direction == "E") {
        _vec2DirectionX = 1, _vec2DirectionY = 0, angle = 90;
    } else {
        _vec2DirectionX = 0, _vec2DirectionY = 0;
    }
    // An unknown direction leaves the angle at -1 and the skin unturned; 0 is a real angle, that
    // of "S".
    if (angle >= 0)
        if (rt::Transform* t = trSkin()) t->SetLocalEulerAngles({0, 0, angle});
}

// Needs the cell and the direction set. Neighbours have to hold their tiles by now, as an empty
// cell counts as not joined.
void PipeTile::SetJoint() {
    if (!boardcell) return;
    Board* board = boardcell->board();
    const auto joined = [&](int col, int row) {
        const BoardCell* other = board->getBoardCellByPos(col, row);
        return other && other->isUsing && other->dropDirection == boardcell->dropDirection && other->tile &&
               other->tile->type == E_Tiletype::PIPE;
    };
    // For "S" the step is (0, -1): a pipe at column 3, row 4 looks back to row 5 and ahead to row
    // 3.
    const bool before = joined(boardcell->Col() - _vec2DirectionX, boardcell->Row() - _vec2DirectionY);
    const bool after = joined(boardcell->Col() + _vec2DirectionX, boardcell->Row() + _vec2DirectionY);
    ShowStill(before && after ? "PIPE_JOINT" : before ? "PIPE_DOWN" : after ? "PIPE_UP" : "PIPE_1", true);
}

void PipeTile::Destroy() {
    if (_bDestroyed) return;
    _bDestroyed = true;
    if (_layered) _layered->Destroy();
    _layered = nullptr;
    // Must come before ReleaseSkin, while the tile still has its skin object to take off the outer
    // effects.
    if (rt::GameObject* go = Skin()) GameBoardDisplayManager::Instance().RemoveOuterEffect(go);
    ReleaseSkin();
    ReleaseArrow();
}
