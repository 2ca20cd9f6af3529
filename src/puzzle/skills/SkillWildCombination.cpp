/*
 * Runs the rainbow combination as timed steps: slide (1), throw (2), wait (3) and pop (4).
 * StartThrowing fixes the list of targets, Throw sends one projectile per call, and EndThrowing
 * removes the swapped pair. StartPopping then searches the board afresh for pieces of the carried
 * kind, so it finds what the projectiles have made, and PopNext works through them until Finish.
 * Both lists hold weak pointers because pieces can vanish between updates.
 */
#include "puzzle/skills/SkillWildCombination.h"

#include <algorithm>

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "sound/GameSoundManager.h"

namespace {

bool IsLineKind(E_Blocktype type) { return type == E_Blocktype::VERTICAL || type == E_Blocktype::HORIZONTAL; }

E_Blocktype OtherLine(E_Blocktype type) { return type == E_Blocktype::VERTICAL ? E_Blocktype::HORIZONTAL : E_Blocktype::VERTICAL; }

std::vector<std::weak_ptr<BlockBase>> Weak(const std::vector<BlockBase*>& blocks) {
    std::vector<std::weak_ptr<BlockBase>> out;
    for (BlockBase* block : blocks) out.push_back(WeakBlock(block));
    return out;
}

}  // namespace

SkillWildCombination::~SkillWildCombination() = default;

// The key is x - y: a piece at (0, 3) has -3 and comes before one at (2, 1) with 1. Pieces at (1,
// 1) and (2, 2) share the key 0 and keep their given order, because the sort is stable.
void SkillWildCombination::SortByComp(std::vector<BlockBase*>& blocks) {
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const BlockBase* a, const BlockBase* b) { return a->x() - a->y() < b->x() - b->y(); });
}

void SkillWildCombination::SetSkill(BlockBase* master_, BlockBase* slave_) {
    const bool masterIsRainbow = master_ && master_->type == E_Blocktype::RAINBOW;
    // If the master is not a rainbow, the slave is taken to be one without a check. With two
    // rainbows the master keeps its role and the partner's kind is RAINBOW.
    BlockBase* rainbow = masterIsRainbow ? master_ : slave_;
    BlockBase* partner = masterIsRainbow ? slave_ : master_;
    GameSkillCombination::SetSkill(rainbow, partner);
    _combinedtype = partner ? partner->type : E_Blocktype::NONE;
    _goSkin.Take("WILD_SPINE", false, {}, false);
    const bool special = IsLineKind(_combinedtype) || _combinedtype == E_Blocktype::BOMB || _combinedtype == E_Blocktype::BOOMERANG;
    // The prefix selects the animation names: a line, bomb or boomerang partner plays
    // WILDPOP_START and WILDPOP_IDLE, others plain START and IDLE.
    _animationPrefix = special ? "WILDPOP_" : "";
}

void SkillWildCombination::Ignite() {
    isIgnited = true;
    _intStep = 1;
    HoldAndSlide(true);
}

void SkillWildCombination::UpdateMe(float delta_) {
    if (!isIgnited || isDone) return;
    switch (_intStep) {
        case 1:
            if (_bStepDone) StartThrowing();
            return;
        case 2:
            if (_bStepDone) {
                _bStepDone = false;
                _intStep = 3;
                _fTimer = 1.6f;
                // This leaves the switch rather than the method, so the current update's delta
                // already counts towards the 1.6 seconds. That wait is longer than the 0.8 seconds
                // a projectile needs, which lets the last one replace its piece before
                // StartPopping searches the board.
                break;
            }
            _fTimer -= delta_;
            if (_fTimer <= 0) Throw();
            return;
        case 3:
            // EndThrowing raises this flag, so popping starts one update after the swapped pair is
            // removed.
            if (_bStepDone) {
                StartPopping();
                return;
            }
            break;
        case 4:
            _fTimer -= delta_;
            if (_fTimer <= 0) PopNext();
            return;
        default: return;
    }
    // The 1.6 s wait after the last throw.
    _fTimer -= delta_;
    if (_fTimer <= 0) EndThrowing();
}

void SkillWildCombination::StartThrowing() {
    _intStep = 2;
    _bStepDone = false;
    ShowPieces(false);
    _fTimer = 0.05f;
    BlockBase* rainbow = master();
    if (rainbow) _goSkin.MoveTo({rainbow->x(), rainbow->y(), 0});
    _goSkin.Show(true);
    _goSkin.PlayOnce(_animationPrefix + "START", Guarded<SkillWildCombination>([](SkillWildCombination& self) {
        self._goSkin.PlayLoop(self._animationPrefix + "IDLE");
    }));
    GameSoundManager::Instance().PlaySFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    _bLoopPlaying = true;
    // The targets are chosen once, after the slide; pieces that appear later are not added.
    std::vector<BlockBase*> targets = _board ? _board->GetNumerousColoredNormalBlocks() : std::vector<BlockBase*>{};
    SortByComp(targets);
    _listTargets = Weak(targets);
}

void SkillWildCombination::Throw() {
    if (_listTargets.empty()) {
        _bStepDone = true;
        return;
    }
    std::shared_ptr<BlockBase> target = _listTargets.front().lock();
    // The entry is removed before it is checked, so a skipped piece is not tried again. A skip
    // leaves the timer at or below zero, which is why the next update throws without the 0.05
    // second pause.
    _listTargets.erase(_listTargets.begin());
    // A piece gone meanwhile or under slime is skipped; the next update tries the following one.
    if (!target || (target->layered() && target->layered()->type == E_BlockLayeredType::SLIME)) return;
    const rt::Vec3 from = _goSkin.Position();
    BlockBase* rainbow = master();
    const rt::Vec2 origin = rainbow ? rt::Vec2{rainbow->x(), rainbow->y()} : rt::Vec2{from.x, from.y};
    GameSkillManager::Instance().AddWildCombinationProjectileSkill(_board, origin, target.get(), _combinedtype, IsCarpet);
    _fTimer = 0.05f;
    // The kind flips only after a real throw. Three throws starting with VERTICAL give VERTICAL,
    // HORIZONTAL, VERTICAL.
    if (IsLineKind(_combinedtype)) _combinedtype = OtherLine(_combinedtype);
}

void SkillWildCombination::EndThrowing() {
    Terminate(_bbMaster);
    Terminate(_bbSlave);
    _goSkin.Show(false);
    StopLoop();
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
    // Hiding the visual does not release it, so its position can still be read here for the pop
    // effect.
    const rt::Vec3 at = _goSkin.Position();
    GameEffectManager::Instance().AddWildOriginPopEffect(at.x, at.y);
    _bStepDone = true;
}

void SkillWildCombination::StartPopping() {
    _intStep = 4;
    _bStepDone = false;
    _fTimer = 0.2f;
    std::vector<BlockBase*> pops = _board ? _board->GetBlocksByType(_combinedtype) : std::vector<BlockBase*>{};
    // Alternating throws have made both line kinds, and _combinedtype now holds whichever would
    // have come next, so both must be collected. Matching pieces that were on the board before the
    // combination are included too.
    if (_board && IsLineKind(_combinedtype)) {
        const std::vector<BlockBase*> others = _board->GetBlocksByType(OtherLine(_combinedtype));
        pops.insert(pops.end(), others.begin(), others.end());
    }
    SortByComp(pops);
    _listPopTargets = Weak(pops);
}

void SkillWildCombination::PopNext() {
    _fTimer = 0.2f;
    if (_listPopTargets.empty()) {
        Finish();
        return;
    }
    // Pieces that are gone or cannot pop are passed over within the same call and cost no extra
    // wait. With three poppable pieces the pops come at about 0.2, 0.4 and 0.6 seconds, and Finish
    // at about 0.8.
    while (!_listPopTargets.empty()) {
        std::shared_ptr<BlockBase> piece = _listPopTargets.front().lock();
        _listPopTargets.erase(_listPopTargets.begin());
        if (piece && piece->IsPoppableState()) {
            piece->SetPopBySkill();
            return;
        }
    }
}

void SkillWildCombination::Finish() {
    _goSkin.Release();
    isDone = true;
}

void SkillWildCombination::StopLoop() {
    // The flag lets both EndThrowing and Destroy call this while the loop is stopped only once.
    // Destroy needs it when the skill ends in the middle of throwing.
    if (_bLoopPlaying) GameSoundManager::Instance().StopSFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    _bLoopPlaying = false;
}

void SkillWildCombination::Destroy() {
    KillSlide();
    _goSkin.Release();
    StopLoop();
}
