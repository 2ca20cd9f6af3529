// The narrative box of a line without a speaker's portrait: the line, the speaker's name and the
// box's look for the line's style.
#pragma once

#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"

namespace rt {
class Text;
}

namespace Brimlet {

class Table_episode_narrativeRow;
class TalkingBoxBg;

class TalkingBoxNarrativeNoCharacter : public DisplayMonoBehaviour {
public:
    /// The speaker name that stands for the player.
    static constexpr const char* PLAYER_SPEAKER = "Me";

    rt::Handle<rt::Text> textTalk;
    rt::Handle<rt::Text> textName;
    rt::Handle<TalkingBoxBg> _talkingBoxBg;

    /// Shows the row's line in the current language and its speaker's name, in the row's style.
    virtual void SetData(const Table_episode_narrativeRow& row);
};

}  // namespace Brimlet
