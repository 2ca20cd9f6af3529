// The settings popup. For now a popup that shows and closes; the options come with the popup itself.
#pragma once

#include "ui/AbstractPopup.h"

namespace Brimlet {

class PopupSettings : public AbstractPopup {};

}  // namespace Brimlet
