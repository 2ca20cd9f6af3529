// The lobby character's speech box for episode and task scripts: the player's name on its plate,
// and its tail pointing at where the character stands.
#pragma once

#include <string>

#include "characters/ScriptUI.h"
#include "characters/TalkingBoxBase.h"

namespace rt {
class Text;
}

namespace Brimlet {

class TalkingBoxCharacter : public TalkingBoxBase {
public:
    rt::Handle<rt::Text> textName;
    rt::Handle<rt::Text> textScript;
    rt::Handle<rt::GameObject> goBoxTailRight;   ///< the character at the right of the house view
    rt::Handle<rt::GameObject> goBoxTailCenter;  ///< the character in the middle of the dress room

    /// Points the tail for the script's type (a clothes task speaks from the dress room) and
    /// puts the player's name on the plate.
    void Initialize(ScriptUI::E_Type eType, const std::string& strTaskId);
    void SetText(const std::string& strText) override;

private:
    void SetTail(bool bCenter);
};

}  // namespace Brimlet
