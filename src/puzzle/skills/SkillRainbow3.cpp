/*
 * Beams pieces of one colour one after another and pops them together. SetSkill fixes the colour,
 * Ignite starts the visuals, the sound loop and the first candidate list, and UpdateMe adds a
 * TVLaser for the piece NextTarget returns each time the timer runs out. When no piece is left the
 * same timer becomes a closing pause, after which Finish pops through the lasers. Blocks are held
 * weakly, since they may go away while the skill runs.
 */
#include "puzzle/skills/SkillRainbow3.h"

#include "foundation/Utility.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillConfig.h"
#include "puzzle/skills/TVLaser.h"
#include "sound/GameSoundManager.h"

namespace {

bool UnderSlime(const BlockBase& block) {
    const BlockLayeredBase* layer = block.layered();
    return layer && layer->type == E_BlockLayeredType::SLIME;
}

}  // namespace

SkillRainbow3::~SkillRainbow3() = default;

void SkillRainbow3::SetSkill(BoardCell* origin_, RainbowBlock* block_, bool iscarpet_) {
    _origin = origin_;
    _block = WeakBlock(block_);
    _intColor = block_ ? block_->color : 0;
    // Colour 0 means none chosen yet, so each source below is asked only if the ones before it
    // gave 0: the rainbow's own colour, the collect-first pick, the most numerous colour on the
    // board, then the plain drop table.
    if (_intColor == 0) _intColor = GameState::Instance()->PickColorFromDropTableCollectDataFirst();
    if (_intColor == 0 && _board) {
        const std::vector<BlockBase*> most = _board->GetNumerousColoredNormalBlocks();
        if (!most.empty()) _intColor = most.front()->color;
    }
    if (_intColor == 0) _intColor = GameState::Instance()->PickColorFromDropTable();
    IsCarpet = iscarpet_ || (origin_ && origin_->block && origin_->block->IsPopBySomthingCarpeted);
    // The piece's own position comes before its cell's, so the visuals start where the piece is
    // even if it is off the cell's centre.
    const float x = block_ ? block_->x() : origin_ ? origin_->displayX : 0;
    const float y = block_ ? block_->y() : origin_ ? origin_->displayY : 0;
    _goSkin.Take("WILD_SPINE", false, {x, y, 0}, true);
    _goSkinBack.Take("WILDBACK", false, {x, y, 0}, false);
    _goSkinPoint.Take("WILDPOINT", false, {x, y, -900}, false);
}

void SkillRainbow3::Ignite() {
    isIgnited = true;
    _fTimer = GameSkillConfig::SKILL_RAINBOW_NORMAL_DELAY;
    LayCarpet(_origin);
    BuildCandidates();
    _goSkin.PlayOnce("WILDPOP_START", Guarded<SkillRainbow3>([](SkillRainbow3& self) {
        self._bStandbyEffectDone = true;
        self._goSkin.PlayLoop("WILDPOP_IDLE");
    }));
    _goSkinPoint.Show(true);
    _goSkinBack.Show(true);
    GameSoundManager::Instance().PlaySFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    _bLoopPlaying = true;
}

void SkillRainbow3::BuildCandidates() {
    _listCandidates.clear();
    if (!_board) return;
    std::vector<BlockBase*> blocks = _board->GetBlocksByColor(_intColor);
    Brimlet::Utility::ShuffleList(blocks);
    for (BlockBase* block : blocks) _listCandidates.push_back(WeakBlock(block));
}

// Pass 0 uses up the current list and pass 1 a freshly built one, so null means that a new look at
// the board found nothing either. Entries are removed as they are read, including those that are
// gone, under slime or not poppable. After a rebuild only the IsPoppableState test keeps a piece
// already beamed from being picked again.
BlockBase* SkillRainbow3::NextTarget() {
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) BuildCandidates();
        while (!_listCandidates.empty()) {
            std::shared_ptr<BlockBase> block = _listCandidates.front().lock();
            _listCandidates.erase(_listCandidates.begin());
            if (block && !UnderSlime(*block) && block->IsPoppableState()) return block.get();
        }
    }
    return nullptr;
}

void SkillRainbow3::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    for (const auto& laser : _listLaser) laser->UpdateMe(delta_);
    if (!isTargetingFinished) {
        _fTimer -= delta_;
        if (_fTimer > 0) return;
        // The timer restarts from the full delay, so one update adds at most one beam, however
        // long its delta is.
        _fTimer = GameSkillConfig::SKILL_RAINBOW_NORMAL_DELAY;
        if (BlockBase* target = NextTarget()) {
            auto laser = std::make_shared<TVLaser>(target, _block.lock().get(), IsCarpet, _goSkin.Position());
            _listLaser.push_back(laser);
            laser->Play();
        } else {
            // From here _fTimer counts the second before Finish, starting with the next update.
            _fTimer = 1;
            isTargetingFinished = true;
        }
        return;
    }
    _fTimer -= delta_;
    // A start animation that outlasts the pause holds the finish back until its callback has run.
    if (_fTimer < 0 && _bStandbyEffectDone) Finish();
}

void SkillRainbow3::Finish() {
    for (const auto& laser : _listLaser) {
        laser->Pop();
        laser->Destroy();
    }
    _listLaser.clear();
    _goSkinPoint.Show(false);
    _goSkinBack.Show(false);
    // The cast holds because SetSkill fills _block from a RainbowBlock pointer and nothing else
    // here assigns it.
    if (auto block = _block.lock()) static_cast<RainbowBlock&>(*block).SetDone();
    isDone = true;
    if (_bLoopPlaying) GameSoundManager::Instance().StopSFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    _bLoopPlaying = false;
    const rt::Vec3 at = _goSkin.Position();
    GameEffectManager::Instance().AddWildOriginPopEffect(at.x, at.y);
}

// Drops the beams without calling Pop, unlike Finish, which leaves the list empty for a later
// Destroy.
void SkillRainbow3::DestroyLasers() {
    for (const auto& laser : _listLaser) laser->Destroy();
    _listLaser.clear();
}

void SkillRainbow3::Destroy() {
    _goSkin.Release();
    _goSkinBack.Release();
    _goSkinPoint.Release();
    DestroyLasers();
    // A rainbow cleared in the middle of its work leaves no loop behind.
    if (_bLoopPlaying) GameSoundManager::Instance().StopSFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    _bLoopPlaying = false;
}
