// The one popup registry of the game.
#pragma once

#include "ui/AbstractPopup.h"
#include "ui/PopupSingletonForGameObject.h"

namespace Brimlet {

class PopupManager : public PopupSingletonForGameObject<PopupManager, AbstractPopup> {};

}  // namespace Brimlet
