/*
 * The defaults: TryExecute accepts any tap, while ValidateTarget refuses every cell.
 */
#include "puzzle/skills/GameItemBase.h"

void GameItemBase::Destroy() { _actionEffect.Release(); }

bool GameItemBase::TryExecute(Board*, BoardCell*) { return true; }

bool GameItemBase::ValidateTarget(BoardCell*) const { return false; }
