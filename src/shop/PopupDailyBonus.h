// The daily bonus. For now a popup that shows and closes; the offered good and its ad come with
// the bonus itself.
#pragma once

#include "ui/AbstractPopup.h"

namespace Brimlet {

class PopupDailyBonus : public AbstractPopup {};

}  // namespace Brimlet
