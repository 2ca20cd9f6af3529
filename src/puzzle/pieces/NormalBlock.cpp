/*
 * Gives a plain piece its colour and shows it as one skin of a shared skeleton. SetParam must
 * settle the colour before SetSkin runs, since ShowColour turns it into a skin name. A later
 * colour change goes through RefreshSkin, which rebuilds the visual by the same path.
 */
#include "puzzle/pieces/NormalBlock.h"

#include "assets/AssetNames.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/Properties.h"
#include "puzzle/skills/GameEffectManager.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/animation/SkeletonData.h"

NormalBlock::NormalBlock() {
    type = E_Blocktype::NORMAL;
    _property = &Properties::NORMAL_BLOCK();
}

void NormalBlock::SetParam(const GameBoardObjectParameter* param) {
    BlockBase::SetParam(param);
    if (color == 0) color = GameState::Instance()->PickColorFromDropTable();
}

void NormalBlock::SetSkin() {
    BlockBase::SetSkin();
    ShowColour();
}

void NormalBlock::ShowColour() {
    if (!_bIsAnimationControlledBySkeleton) return;
    rt::SkeletonAnimation* skeleton = _skeletonSkin.Get();
    if (!skeleton || !skeleton->valid()) return;
    const std::string skin = GetSubSkinName();
    if (skeleton->skeleton()->data().FindSkin(skin)) skeleton->SetSkin(skin);
    PlayIdleAnimation();
}

std::string NormalBlock::GetSubSkinName() const {
    // Colours 2 to 6 become indices 1 to 5, so colour 4 gives 3; other values fall back to 0,
    // which keeps the index between 0 and 5.
    const int index = color >= 2 && color <= 6 ? color - 1 : 0;
    return std::string(assets::kBlockSkins[static_cast<std::size_t>(index)]);
}

void NormalBlock::RefreshSkin() {
    // Read before the visual is released; used only when the piece has no cell to take its
    // position from.
    const float keepX = _fx, keepY = _fy;
    ReleaseVisual();
    SetSkin();
    if (boardcell) {
        x(boardcell->displayX);
        y(boardcell->displayY);
        z(static_cast<float>(GameEngineConfig::OFFSET_ROW_Z * boardcell->Row()));
    } else {
        x(keepX);
        y(keepY);
    }
}

void NormalBlock::PlayExternalPopAnimation() {
    if (health == 0) GameEffectManager::Instance().AddNormalPopEffect(_fx, _fy, color);
}
