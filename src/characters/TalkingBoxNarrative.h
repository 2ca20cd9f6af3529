// The narrative's box: it walks the episode's narrative rows, the one cursor of a narrative, and
// shows each at the left, at the right or without a speaker, telling the script player which
// background the row has. The name-input row opens the name popup.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "characters/TalkingBoxBase.h"
#include "runtime/Object.h"
#include "runtime/Task.h"

namespace Brimlet {

class Table_episode_narrativeRow;
class TalkingBoxNarrativeDirection;
class TalkingBoxNarrativeNoCharacter;

class TalkingBoxNarrative : public TalkingBoxBase {
public:
    using DelegateNextTalking = std::function<void(int)>;

    /// Where a row is shown.
    static constexpr int POSITION_LEFT = 0;
    static constexpr int POSITION_RIGHT = 1;
    static constexpr int POSITION_NO_CHARACTER = 2;
    static constexpr int POSITION_NO_BOX = 3;
    /// The style of the row that asks for the player's name.
    static constexpr int SCRIPT_TYPE_NAME_INPUT = 99;

    rt::Handle<TalkingBoxNarrativeDirection> _talkingBoxLeft;
    rt::Handle<TalkingBoxNarrativeDirection> _talkingBoxRight;
    rt::Handle<TalkingBoxNarrativeNoCharacter> _talkingBoxNoCharacter;

    /// The rows of the episode ("001"), from the first; `onNextTalking` hears each row's
    /// background.
    void Initialize(const std::string& strEpisode, DelegateNextTalking onNextTalking);
    /// Shows the next row; the text given is not used, the row has its own. Past the last row,
    /// nothing.
    void SetText(const std::string& strText) override;
    /// The id of the row shown last; empty before the first.
    std::string GetCurrentNarrativeId() const;
    /// Opens the name popup; the narrative goes on with its next row once it has closed.
    rt::Task<void> ShowChangeNamePopup();

    /// Every row has been shown.
    bool IsEnd() const { return _nCurrentIndex >= static_cast<int>(_listRow.size()); }
    /// The next row to show.
    int currentIndex() const { return _nCurrentIndex; }
    const std::vector<const Table_episode_narrativeRow*>& rows() const { return _listRow; }

private:
    DelegateNextTalking _delegateNextTalking;
    std::vector<const Table_episode_narrativeRow*> _listRow;
    int _nCurrentIndex = 0;
};

}  // namespace Brimlet
