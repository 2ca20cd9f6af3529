// What the engine asks of the skills and the board effects: their set-up, their step, whether
// they hold the board, and the skills of the opening and of every turn's booster step.
#pragma once

class Board;
class BlockBase;

namespace engineskills {

void Init();
void Clear();
void UpdateEffects(float delta);
void UpdateSkills(float delta);
/// No skill is running.
bool SkillsStable();
/// No skill that keeps the player from moving is running.
bool SkillsStableToMove();
/// No board effect the engine waits for is running.
bool EffectsStable();
void AddShowingGravitySkill(Board& board);
/// The moves earned before the level.
void AddApplyExtraMove();
void AddApplyBoosterSkill(Board& board);

/// The combinations of two swapped special pieces.
enum class Pair { DoubleWild, Wild, DoubleTwoByTwo, TwoByTwo, DoubleThreeByThree, ThreeByThreePlusFourByOne, DoubleFourByOne };
/// Adds the pair's skill; `master` is the piece of the swap's source cell.
void AddCombinationSkill(Pair pair, Board& board, BlockBase* master, BlockBase* slave);

}  // namespace engineskills
