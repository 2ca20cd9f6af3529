// Lifts chosen objects onto the highlight layer and puts them back. For now nothing is ever
// lifted, so putting all back has nothing to do; the records come with the highlights.
#pragma once

#include "foundation/SingletonForGameObject.h"

namespace Brimlet {

class HighlightManager : public SingletonForGameObject<HighlightManager> {
public:
    /// Puts every lifted object back, the last lifted first.
    void UnregistAll() {}
};

}  // namespace Brimlet
