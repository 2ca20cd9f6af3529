// Overrides the size a layout group or a content size fitter sees for an object.
#pragma once

#include "runtime/Component.h"

namespace rt {

class LayoutElement : public Component {
public:
    float preferredWidth = -1;   ///< negative: not set
    float preferredHeight = -1;  ///< negative: not set
    bool ignoreLayout = false;   ///< true: layout groups leave this object alone
};

}  // namespace rt
