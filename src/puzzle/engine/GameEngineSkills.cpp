#include "puzzle/engine/GameEngineSkills.h"

#include "puzzle/engine/GameState.h"

// The skills join the engine with their manager; until then none runs and the board is never
// held by one. The booster step then places nothing, so the chosen boosters stay pending and
// are offered again at the end of every turn.
namespace engineskills {

void Init() {}
void Clear() {}
void UpdateEffects(float) {}
void UpdateSkills(float) {}
bool SkillsStable() { return true; }
bool SkillsStableToMove() { return true; }
bool EffectsStable() { return true; }
void AddShowingGravitySkill(Board&) {}

void AddApplyExtraMove() {
    GameState* state = GameState::Instance();
    if (!state->extraMove) return;
    state->extraMove = false;
    state->SetCurrentMove(state->CurrentMove() + 2);
}

void AddApplyBoosterSkill(Board&) { GameState::Instance()->boosterApplied = true; }

void AddCombinationSkill(Pair, Board&, BlockBase*, BlockBase*) {}

}  // namespace engineskills
