#include "puzzle/engine/ShuffleUtil.h"

bool ShuffleUtil::Shuffle(Board&) { return false; }
