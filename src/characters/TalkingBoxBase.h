// Base of the boxes that show the lines of a script, with the player's name put in for its
// placeholder.
#pragma once

#include <string>
#include <string_view>

#include "foundation/DisplayMonoBehaviour.h"

namespace Brimlet {

class TalkingBoxBase : public DisplayMonoBehaviour {
public:
    /// What the lines write where the player's name goes.
    static constexpr std::string_view NAME_PLACEHOLDER = "{name}";

    /// Shows a line.
    virtual void SetText(const std::string& strText) = 0;
    /// Every "{name}" of the text replaced by the player's name, in one pass (a name that holds
    /// the placeholder itself is not expanded again); a text without one unchanged.
    static std::string GetReplaceUserNameInScript(const std::string& strText);
};

}  // namespace Brimlet
