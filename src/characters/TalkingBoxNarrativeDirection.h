// The narrative box of a speaker at the left or the right: the speaker's portrait with the line's
// face, one portrait object per speaker kept for the whole scene.
#pragma once

#include <map>
#include <string>

#include "characters/Character2DFace.h"
#include "characters/TalkingBoxNarrativeNoCharacter.h"

namespace rt {
class Transform;
}

namespace Brimlet {



class TalkingBoxNarrativeDirection : public TalkingBoxNarrativeNoCharacter {
public:
    /// Where the portraits are placed.
    rt::Handle<rt::Transform> transCharacter;

    /// Hides the last portrait, shows the speaker's with the row's face, then the texts.
    void SetData(const Table_episode_narrativeRow& row) override;
    /// The portrait shown last; none before the first line or for a speaker without one.
    Character2DFace* currentFace() const { return _character2DFace.Get(); }

private:
    Character2DFace* FaceOf(const std::string& strSpeaker);

    std::map<std::string, rt::Handle<Character2DFace>> _dicCharacter2DFace;
    rt::Handle<Character2DFace> _character2DFace;
};

}  // namespace Brimlet
