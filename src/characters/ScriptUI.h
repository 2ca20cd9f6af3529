// The lobby's dialogue layer: plays a script (an episode's start or end, a task's lines before or
// after it, a group's closing lines, or an episode's narrative) line by line on the player's
// taps, with a skip button, and calls back when it ends.
//
// One cursor walks a script: the list of lines for the character's box, and the narrative box's
// own rows for a narrative, so a row without a line can never put the text and the row shown out
// of step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/TalkingBoxBgResource.h"
#include "foundation/DisplayMonoBehaviour.h"
#include "runtime/Object.h"
#include "runtime/Routine.h"

namespace rt {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace rt

namespace Brimlet {

class Table_stringtableRow;
class TalkingBoxBase;
class TalkingBoxCharacter;
class TalkingBoxNarrative;

class ScriptUI : public DisplayMonoBehaviour {
public:
    enum class E_Type { START_EPISODE = 0, END_EPISODE = 1, BEFORE_TASK = 2, AFTER_TASK = 3, GROUP = 4, NARRATIVE = 5 };
    enum class E_State { NONE = 0, SHOW = 1, HIDE = 2 };

    /// The first narrative's row that asks for the player's name; a skip before it lands there.
    static constexpr std::string_view NAME_INPUT_ROW = "001_N_INPUT_NAME";
    /// The line id that stands for "no script".
    static constexpr std::string_view NO_SCRIPT_ID = "NONE";
    static constexpr const char* kTalkingIn = "Lobby_TalkingIn";
    static constexpr const char* kTalkingOut = "FX_Lobby_TalkingOut";

    // Set in the scene.
    rt::Handle<rt::Button> buttonNext;  ///< the full-screen tap area
    rt::Handle<rt::Button> buttonSkip;
    rt::Handle<rt::Animator> anim;
    rt::Handle<rt::GameObject> goLetterBox;
    rt::Handle<TalkingBoxCharacter> talkingBoxCharacter;
    rt::Handle<TalkingBoxNarrative> talkingBoxNarrative;
    rt::Handle<rt::Image> imageBackground;
    TalkingBoxBgResource _talkingBoxBgResource;

    // Called in this order, on the main thread.
    /// Wires the buttons; no script, hidden.
    void BrimAwake() override;
    void OnDestroy() override;

    /// Plays the script of `strKey` (an episode as three digits, or a task id) and calls
    /// `onComplete` when it ends; at once when there is none.
    void Execute(const std::string& strKey, E_Type eType, std::function<void()> onComplete);
    void OnClickNext();
    void OnClickSkip();
    /// The narrative's per-row callback: shows background `nBackground`.
    void OnNextTalking(int nBackground);
    /// Shows the next line, or ends the script after its last; nothing while none runs.
    void PlayScript();
    /// Slides the layer out (once), then hides it.
    void Hide() override;

    /// The lines a script of this type and key has; none when it has no script. A narrative's
    /// lines are those of its rows.
    static std::optional<std::vector<const Table_stringtableRow*>> GetScriptLines(const std::string& strKey, E_Type eType);

    const TalkingBoxBgResource& talkingBoxBgResource() const { return _talkingBoxBgResource; }
    E_State eState() const { return _eState; }
    E_Type eType() const { return _eType; }
    /// A script runs (from Execute to its end).
    bool isPlaying() const { return _listStringtableRow.has_value(); }

    /// The lobby's script player (its script layer, else the last one made); none while there
    /// is none.
    static ScriptUI* Lobby();

private:
    struct Lines {
        std::vector<const Table_stringtableRow*> rows;  // a narrative's: one per row, for the checks
        size_t next = 0;                                // the character box's cursor
        bool cleared = false;                           // skipped: nothing left to show
    };

    void ReadyScript();
    void ExecuteCompleteCallback();
    bool IsNarrative() const { return _eType == E_Type::NARRATIVE; }
    void SendNarrativeEnded(std::string_view strCategory, const std::string& strId) const;
    /// True when it landed on the name-input row.
    bool SkipNarrative();

    static inline rt::Handle<ScriptUI> _lobby;

    E_State _eState = E_State::NONE;
    E_Type _eType = E_Type::START_EPISODE;
    std::function<void()> onComplete;
    std::optional<Lines> _listStringtableRow;
    rt::RoutineHandle _slideOut;
    rt::Handle<TalkingBoxBase> _currentTalkingBox;
};

}  // namespace Brimlet
