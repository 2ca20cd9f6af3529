/*
 * Registers the effect holder template for GameEffect under that same name.
 */
#include "ui/GameEffect.h"

namespace Brimlet {

void RegisterGameEffectTemplate(rt::AssetLoader& loader) { RegisterEffectHolderTemplate<GameEffect>(loader, "GameEffect"); }

}  // namespace Brimlet
