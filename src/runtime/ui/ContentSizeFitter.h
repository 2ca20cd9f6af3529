// Sizes its object to the preferred size of its content (a layout group's children, a text).
#pragma once

#include "runtime/Component.h"

namespace rt {

class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;
};

}  // namespace rt
