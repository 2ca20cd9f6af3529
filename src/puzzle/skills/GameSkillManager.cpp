/*
 * Chooses, lists, steps and disposes of the skills. A popped special piece enters through
 * AddSpecialPopSkill, which chooses by the piece's type, and a swap through AddCombinationSkill,
 * which chooses by the pair. Both lead to the Add operations, which build a skill, set it up
 * before it is listed and, for lines and bombs, add the flash and the shake. UpdateMe then steps
 * the listed skills and destroys the finished ones after the pass, so the list loses no single
 * entry while it is being walked.
 */
#include "puzzle/skills/GameSkillManager.h"

#include <algorithm>
#include <typeinfo>

#include "foundation/Debug.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/SpecialBlockBase.h"
#include "puzzle/skills/BombSkills.h"
#include "puzzle/skills/BringDownColorBombSkill.h"
#include "puzzle/skills/ColorBombProjectile.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/SkillApplyBooster.h"
#include "puzzle/skills/SkillDoubleFourByOne.h"
#include "puzzle/skills/SkillDoubleThreeByThreeCombination.h"
#include "puzzle/skills/SkillDoubleWildCombination.h"
#include "puzzle/skills/SkillLineRemove.h"
#include "puzzle/skills/SkillNewBoomerang.h"
#include "puzzle/skills/SkillNormalPlane.h"
#include "puzzle/skills/SkillRainbow3.h"
#include "puzzle/skills/SkillShowGravity.h"
#include "puzzle/skills/SkillThreeByThreePlusFourByOne.h"
#include "puzzle/skills/SkillTwoByTwoCombination.h"
#include "puzzle/skills/SkillTwoByTwoCombinationBoomerang.h"
#include "puzzle/skills/SkillTwoByTwoOtherCombination.h"
#include "puzzle/skills/SkillWildCombination.h"
#include "puzzle/skills/SkillWildCombinationProjectile.h"
#include "ui/EffectManager.h"

namespace {

/// A combination skill of a swapped pair, set up with both pieces.
template <class Skill>
std::shared_ptr<Skill> Pair(Board* board_, BlockBase* master_, BlockBase* slave_) {
    // Shared ownership is required: Guarded builds its callbacks on weak_from_this, which is empty
    // for an object that no shared_ptr owns, and such callbacks would do nothing.
    auto skill = std::make_shared<Skill>(board_);
    skill->SetSkill(master_, slave_);
    return skill;
}

/// The extra-move flight's kind MOVE_2.
constexpr int kExtraMoveKind = 0;

bool IsLine(E_Blocktype type) { return type == E_Blocktype::VERTICAL || type == E_Blocktype::HORIZONTAL; }

}  // namespace

void GameSkillManager::Init() {
    // Later calls return here, so a repeated Init does not drop skills that are running.
    if (_bInited) return;
    _bInited = true;
    _listSkills.clear();
    _listSkillsToDispose.clear();
}

void GameSkillManager::Clear() {
    if (!_bInited) return;
    std::vector<std::shared_ptr<GameSkillBase>> running;
    // The list is swapped out first, so a Destroy that adds or clears skills does not disturb this
    // loop. A skill added that way goes into the new list and stays there.
    running.swap(_listSkills);
    for (const auto& skill : running) skill->Destroy();
}

void GameSkillManager::UpdateMe(float delta_) {
    // The count is taken before the pass: with 3 skills listed, one added by the second gets index
    // 3 and waits for the next pass. The check against the current size ends the loop when an
    // update clears the list.
    const size_t n = _listSkills.size();
    for (size_t i = 0; i < n && i < _listSkills.size(); ++i) {
        // This copy keeps the skill alive through its own update, even if that update clears the
        // list or makes it reallocate.
        std::shared_ptr<GameSkillBase> skill = _listSkills[i];
        skill->UpdateMe(delta_);
        // Finished skills are only noted here; erasing one now would shift the later ones down and
        // the loop would skip a skill.
        if (skill->isDone) _listSkillsToDispose.push_back(skill);
    }
    std::vector<std::shared_ptr<GameSkillBase>> finished;
    // Taken into a local list so that the member is already empty while the Destroy calls run.
    finished.swap(_listSkillsToDispose);
    for (const auto& skill : finished) {
        auto it = std::find(_listSkills.begin(), _listSkills.end(), skill);
        if (it == _listSkills.end()) continue;  // cleared during the pass: destroyed already
        // Erased before Destroy, so a Clear made from within Destroy does not find this skill and
        // destroy it a second time.
        _listSkills.erase(it);
        skill->Destroy();
    }
}

// False while a rainbow or either rainbow combination is listed, even one that is done but not yet
// disposed of. Lines, bombs and the other skills do not count, and an empty list gives true.
bool GameSkillManager::IsStableToMove() const {
    return std::none_of(_listSkills.begin(), _listSkills.end(), [](const std::shared_ptr<GameSkillBase>& skill) {
        const GameSkillBase& held = *skill;
        // Applied to a reference to a polymorphic object, typeid gives the skill's exact class. A
        // class derived from one of these three would not match.
        const std::type_info& kind = typeid(held);
        return kind == typeid(SkillRainbow3) || kind == typeid(SkillWildCombination) || kind == typeid(SkillDoubleWildCombination);
    });
}

// ---- the choice of a skill ------------------------------------------------------------------

void GameSkillManager::AddSpecialPopSkill(Board* board_, BoardCell* cell_, BlockBase* block_) {
    if (!cell_ || !block_) return;
    // Read from the cell the piece stands on and handed to the skill as its carpet flag; the
    // BONUSBOMB case below does not use it.
    const bool iscarpet = cell_->IsCarpetSourceable();
    switch (block_->type) {
        case E_Blocktype::VERTICAL: AddVerticalRemoveSkill(board_, cell_, false, iscarpet, 0, 0, false, false, false); break;
        case E_Blocktype::HORIZONTAL: AddHorizontalRemoveSkill(board_, cell_, false, iscarpet, 0, 0, false, false, false); break;
        case E_Blocktype::BOMB:
        // Both kinds share one skill, so BIGBONUSBOMB clears the same way as BOMB.
        case E_Blocktype::BIGBONUSBOMB: AddBombSkill2(board_, cell_, iscarpet); break;
        case E_Blocktype::BONUSBOMB: AddBonusBombSkill(board_, cell_); break;
        case E_Blocktype::RAINBOW:
            // The skill needs the rainbow object itself, so a piece that has the type but not the
            // class starts nothing.
            if (auto* rainbow = dynamic_cast<RainbowBlock*>(block_)) AddRainbowSkill(board_, cell_, rainbow, iscarpet);
            break;
        case E_Blocktype::BOOMERANG: AddNormalPlaneSkill(board_, cell_, iscarpet, false); break;
        default: break;
    }
}

// Names the combination of two cells without changing anything. Both must hold a special piece,
// not of type NORMAL, and be swappable by the user. The counts are symmetric, so the order of the
// cells does not affect the answer.
E_SkillCombination GameSkillManager::FindCombination(const BoardCell* first, const BoardCell* second) {
    if (!first || !second || !first->block || !second->block) return E_SkillCombination::NONE;
    const BlockBase* a = first->block;
    const BlockBase* b = second->block;
    if (!dynamic_cast<const SpecialBlockBase*>(a) || !dynamic_cast<const SpecialBlockBase*>(b)) return E_SkillCombination::NONE;
    if (a->type == E_Blocktype::NORMAL || b->type == E_Blocktype::NORMAL) return E_SkillCombination::NONE;
    if (!first->IsUserSwappable() || !second->IsUserSwappable()) return E_SkillCombination::NONE;
    // Answers 0, 1 or 2: a rainbow beside a bomb gives 1 for each of the two types.
    auto count = [a, b](E_Blocktype type) { return (a->type == type ? 1 : 0) + (b->type == type ? 1 : 0); };
    // The order of the tests sets the priority: rainbow, boomerang, bomb, then lines. A rainbow
    // with a bomb is therefore WILD, and a boomerang with a bomb is TWO_BY_TWO, before the bomb is
    // ever counted.
    if (count(E_Blocktype::RAINBOW) == 2) return E_SkillCombination::DOUBLE_WILD;
    if (count(E_Blocktype::RAINBOW) == 1) return E_SkillCombination::WILD;
    if (count(E_Blocktype::BOOMERANG) == 2) return E_SkillCombination::DOUBLE_TWO_BY_TWO;
    if (count(E_Blocktype::BOOMERANG) == 1) return E_SkillCombination::TWO_BY_TWO;
    if (count(E_Blocktype::BOMB) == 2) return E_SkillCombination::DOUBLE_THREE_BY_THREE;
    if (count(E_Blocktype::BOMB) == 1) return E_SkillCombination::THREE_BY_THREE_PLUS_FOUR_BY_ONE;
    // Direction does not matter: two verticals, two horizontals or one of each give the same
    // combination.
    if (IsLine(a->type) && IsLine(b->type)) return E_SkillCombination::DOUBLE_FOUR_BY_ONE;
    return E_SkillCombination::NONE;
}

// Returns whether a combination was started; on false nothing has been added. Here the order of
// the cells matters: the first holds the master and the second the slave, whose cell becomes the
// skill's origin.
bool GameSkillManager::AddCombinationSkill(Board* board_, BoardCell* first, BoardCell* second) {
    const E_SkillCombination combination = FindCombination(first, second);
    if (combination == E_SkillCombination::NONE) return false;
    // Both pieces exist from here on, because FindCombination answers NONE for a cell without one.
    BlockBase* master = first->block;
    BlockBase* slave = second->block;
    switch (combination) {
        case E_SkillCombination::DOUBLE_WILD: AddDoubleWildCombinationSkill(board_, master, slave); break;
        case E_SkillCombination::WILD: AddWildCombinationSkill(board_, master, slave); break;
        case E_SkillCombination::DOUBLE_TWO_BY_TWO: AddDoubleTwoByTwoCombinationSkill(board_, master, slave); break;
        case E_SkillCombination::TWO_BY_TWO: AddTwoByTwoCombinationSkill(board_, master, slave); break;
        case E_SkillCombination::DOUBLE_THREE_BY_THREE: AddDoubleThreeByThreeCombinationSkill(board_, master, slave); break;
        case E_SkillCombination::THREE_BY_THREE_PLUS_FOUR_BY_ONE:
            AddThreeByThreePlusFourByOneCombinationSkill(board_, master, slave);
            break;
        case E_SkillCombination::DOUBLE_FOUR_BY_ONE: AddDoubleFourByOneCOmbinationSkill(board_, master, slave); break;
        case E_SkillCombination::NONE: break;
    }
    return true;
}

// ---- add operations -------------------------------------------------------------------------

void GameSkillManager::AddLineRemoveSkill(Board* board_, BoardCell* origin_, E_SkillLDirection dir_, bool iscarpet_,
                                          float speed_, float delay_, bool ignoreOrigin_, bool ignoreShield_, bool isscissor) {
    auto skill = std::make_shared<SkillLineRemove>(board_);
    // SetSkill takes the speed after the two ignore flags, while this method takes it before the
    // delay. Numbers and bools convert silently, so a swapped argument would still compile.
    skill->SetSkill(origin_, dir_, iscarpet_, delay_, ignoreOrigin_, ignoreShield_, speed_, isscissor);
    AddSkill(skill);
}

void GameSkillManager::AddVerticalRemoveSkill(Board* board_, BoardCell* origin_, bool noeffect_, bool iscarpet_, float speed_,
                                              float delay_, bool ignoreOrigin_, bool ignoreShield_, bool isscissor) {
    // A full line is two separate skills that start from the same cell and run in opposite
    // directions. Both get the same origin and flags, so ignoreOrigin_ must hold for both halves.
    AddLineRemoveSkill(board_, origin_, E_SkillLDirection::NORTH, iscarpet_, speed_, delay_, ignoreOrigin_, ignoreShield_, isscissor);
    AddLineRemoveSkill(board_, origin_, E_SkillLDirection::SOUTH, iscarpet_, speed_, delay_, ignoreOrigin_, ignoreShield_, isscissor);
    GameEffectManager& effects = GameEffectManager::Instance();
    // noeffect_ drops only the flash; the board shakes either way, and also without an origin.
    if (!noeffect_ && origin_) effects.AddVerticalEffect(origin_->displayX, origin_->displayY);
    effects.ShakeBoard(false, 5);
}

void GameSkillManager::AddHorizontalRemoveSkill(Board* board_, BoardCell* origin_, bool noeffect_, bool iscarpet_,
                                                float speed_, float delay_, bool ignoreOrigin_, bool ignoreShield_,
                                                bool isscissor) {
    // The same split as in the vertical form, here to the west and to the east.
    AddLineRemoveSkill(board_, origin_, E_SkillLDirection::WEST, iscarpet_, speed_, delay_, ignoreOrigin_, ignoreShield_, isscissor);
    AddLineRemoveSkill(board_, origin_, E_SkillLDirection::EAST, iscarpet_, speed_, delay_, ignoreOrigin_, ignoreShield_, isscissor);
    GameEffectManager& effects = GameEffectManager::Instance();
    if (!noeffect_ && origin_) effects.AddHorizontalEffect(origin_->displayX, origin_->displayY);
    effects.ShakeBoard(false, 5);
}

void GameSkillManager::AddBombSkill(Board* board_, BoardCell* origin_, bool noeffect_, bool iscarpet_) {
    auto skill = std::make_shared<SkillBomb>(board_);
    skill->SetSkill(origin_, iscarpet_);
    AddSkill(skill);
    GameEffectManager& effects = GameEffectManager::Instance();
    // The flash appears at the cell's display position and needs an origin; the skill and the
    // shake do not depend on it.
    if (!noeffect_ && origin_) effects.AddBombEffect(origin_->displayX, origin_->displayY, 1);
    effects.ShakeBoard(false, 5);
}

// Unlike AddBombSkill it has no switch for the flash, so an origin is enough to show it.
void GameSkillManager::AddBombSkill2(Board* board_, BoardCell* origin_, bool iscarpet_) {
    auto skill = std::make_shared<SkillBomb2>(board_);
    skill->SetSkill(origin_, iscarpet_);
    AddSkill(skill);
    GameEffectManager& effects = GameEffectManager::Instance();
    if (origin_) effects.AddBombEffect(origin_->displayX, origin_->displayY, 1);
    effects.ShakeBoard(false, 5);
}

void GameSkillManager::AddBonusBombSkill(Board* board_, BoardCell* origin_) {
    auto skill = std::make_shared<SkillBonusBomb>(board_);
    skill->SetSkill(origin_);
    // Listed by hand here, so that the flash is added before the skill ignites. This bomb takes no
    // carpet flag and does not shake the board.
    _listSkills.push_back(skill);
    if (origin_) GameEffectManager::Instance().AddBonusBombEffect(origin_->displayX, origin_->displayY);
    skill->Ignite();
}

void GameSkillManager::AddRainbowSkill(Board* board_, BoardCell* origin_, RainbowBlock* block_, bool iscarpet_) {
    auto skill = std::make_shared<SkillRainbow3>(board_);
    skill->SetSkill(origin_, block_, iscarpet_);
    AddSkill(skill);
}

void GameSkillManager::AddWildCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillWildCombination>(board_, master_, slave_));
}

void GameSkillManager::AddDoubleWildCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillDoubleWildCombination>(board_, master_, slave_));
}

void GameSkillManager::AddWildCombinationProjectileSkill(Board* board_, rt::Vec2 origin_, BlockBase* target_,
                                                         E_Blocktype specialtype, bool iscarpet_) {
    auto skill = std::make_shared<SkillWildCombinationProjectile>(board_);
    skill->SetSkill(origin_, target_, specialtype, iscarpet_);
    AddSkill(skill);
}

// Returns the projectile so that the caller can go on working with it. The pointer keeps nothing
// alive and must not be used once the skill has finished and been released. The target is held
// weakly, so it may go before the projectile is done.
ColorBombProjectile* GameSkillManager::AddColorBombProjectileSkill(Board* board_, rt::Vec2 origin_, BlockBase* target_,
                                                                   E_Blocktype type_, int color_) {
    auto skill = std::make_shared<ColorBombProjectile>(board_);
    skill->SetSkill(origin_, target_, type_, color_);
    return AddSkill(skill);
}

void GameSkillManager::AddBringDownColorBombSkill(Board* board_, BoardCell* origin_, BringdownBlock* block_) {
    auto skill = std::make_shared<BringDownColorBombSkill>(board_);
    // The skill keeps only a weak reference to the block, which may be disposed of before the
    // skill acts.
    skill->SetSkill(origin_, block_);
    AddSkill(skill);
}

void GameSkillManager::AddThreeByThreePlusFourByOneCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillThreeByThreePlusFourByOne>(board_, master_, slave_));
}

void GameSkillManager::AddDoubleThreeByThreeCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillDoubleThreeByThreeCombination>(board_, master_, slave_));
}

void GameSkillManager::AddDoubleFourByOneCOmbinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillDoubleFourByOne>(board_, master_, slave_));
}

// Mind the class names: two boomerangs use SkillTwoByTwoCombination, while a boomerang with
// another special piece uses SkillTwoByTwoOtherCombination.
void GameSkillManager::AddDoubleTwoByTwoCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillTwoByTwoCombination>(board_, master_, slave_));
}

void GameSkillManager::AddTwoByTwoCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_) {
    AddSkill(Pair<SkillTwoByTwoOtherCombination>(board_, master_, slave_));
}

// Takes a cell and the type of the partner instead of the two pieces, so it does not depend on
// either piece still being alive.
void GameSkillManager::AddTwoByTwoCombinationProjectileSkill(Board* board_, BoardCell* origin_, E_Blocktype combinedtype_,
                                                             bool iscarpet_) {
    auto skill = std::make_shared<SkillTwoByTwoCombinationBoomerang>(board_);
    skill->SetSkill(origin_, combinedtype_, iscarpet_);
    AddSkill(skill);
}

// Not the skill of a boomerang popped alone: AddSpecialPopSkill sends that one to
// AddNormalPlaneSkill.
void GameSkillManager::AddTwoByTwoProjectileSkill(Board* board_, BoardCell* origin_, bool afterblow, bool iscarpet_) {
    auto skill = std::make_shared<SkillNewBoomerang>(board_);
    skill->SetSkill(origin_, afterblow, iscarpet_);
    AddSkill(skill);
}

void GameSkillManager::AddNormalPlaneSkill(Board* board_, BoardCell* origin_, bool iscarpet_, bool noeffect_) {
    auto skill = std::make_shared<SkillNormalPlane>(board_);
    // The effect switch goes into the skill here, whereas the line and bomb operations settle it
    // themselves.
    skill->SetSkill(origin_, iscarpet_, noeffect_);
    AddSkill(skill);
}

void GameSkillManager::AddApplyBoosterSkill(Board* board_) { AddSkill(std::make_shared<SkillApplyBooster>(board_)); }

void GameSkillManager::AddShowingGravitySkill(Board* board_) { AddSkill(std::make_shared<SkillShowGravity>(board_)); }

// Spends the extraMove flag and grants two moves, either when the flight calls back or at once
// when no flight can be shown.
void GameSkillManager::AddApplyExtraMove() {
    GameState* state = GameState::Instance();
    if (!state->extraMove) return;
    // Cleared before the flight starts, so another call during the flight grants nothing more.
    state->extraMove = false;
    // The moves are the level's: a flight that lands after its game state has gone adds none.
    const rt::Handle<GameState> level(state);
    auto land = [level] {
        GameState* landed = level.Get();
        if (!landed) return;
        // With 5 moves left this asks for 7. RemainMove is then read back from the state, so both
        // agree whatever value SetCurrentMove kept.
        landed->SetCurrentMove(landed->CurrentMove() + 2);
        landed->RemainMove = landed->CurrentMove();
        Brimlet::Debug::Log("Extra move 처리");
    };
    // HasInstance is asked first, so Instance is not called when there is no effect manager; its
    // common effects may be null as well.
    Brimlet::CommonEffect* common = Brimlet::EffectManager::HasInstance() ? Brimlet::EffectManager::Instance()->common() : nullptr;
    if (!common) {
        Brimlet::Debug::LogWarning("GameSkillManager: no common effects for the extra-move flight; the moves are added at once");
        land();
        return;
    }
    // On this path the moves are not added yet; they come when the flight runs the callback.
    common->ExtraMove(kExtraMoveKind, land);
}
