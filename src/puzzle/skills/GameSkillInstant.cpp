/*
 * Both forms act in one update and set isDone, which blocks a second run.
 */
#include "puzzle/skills/GameSkillInstant.h"

void GameSkillInstant::UpdateMe(float) {
    if (!isIgnited || isDone) return;
    Act();
    isDone = true;
}

void GameSkillPairInstant::UpdateMe(float) {
    if (!isIgnited || isDone) return;
    Terminate(_bbMaster);
    Terminate(_bbSlave);
    isDone = true;
}
