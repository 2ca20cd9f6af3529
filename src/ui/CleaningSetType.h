// Marks a piece of a removed prop that is cleaned away with a tool's animation instead of
// vanishing in a dust puff.
#pragma once

#include "runtime/Component.h"

namespace Brimlet {

class CleaningSetType : public rt::Component {
public:
    enum class E_Type { BROOM = 0, DUSTER = 1, HAMMER = 2, SPONGE = 3 };
    E_Type eType = E_Type::BROOM;
};

}  // namespace Brimlet
