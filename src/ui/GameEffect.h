// The puzzle scene's holder of pooled effects; its effects come with the puzzle scene.
#pragma once

#include "ui/AbstractEffect.h"

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class GameEffect : public AbstractEffect<GameEffect> {};

/// "GameEffect": the holder, without effects yet.
void RegisterGameEffectTemplate(rt::AssetLoader& loader);

}  // namespace Brimlet
