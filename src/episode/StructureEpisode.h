// The loaded house of an episode. For now it knows only whether its blueprint is shown.
#pragma once

#include "runtime/Component.h"

namespace Brimlet {

class StructureEpisode : public rt::Component {
public:
    /// The blueprint drawing is active in the hierarchy.
    bool activeBlueprint() const { return _bActiveBlueprint; }
    void SetActiveBlueprint(bool b) { _bActiveBlueprint = b; }

private:
    bool _bActiveBlueprint = false;
};

}  // namespace Brimlet
