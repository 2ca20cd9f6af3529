/*
 * Walks a script from its table rows to the screen and then to the caller's callback. Execute
 * fetches the lines, picks the talking box and enters ReadyScript, which either ends at once or
 * shows the layer and its first line through PlayScript. Taps on next and skip also lead to
 * PlayScript, and a script that runs out ends in ExecuteCompleteCallback. The optional line list
 * is the shared state: while it is empty, both clicks and PlayScript do nothing. BrimAwake must
 * have run first, since it finds the boxes and buttons.
 */
#include "characters/ScriptUI.h"

#include "assets/EpisodeResources.h"
#include "characters/CharacterAnimation.h"
#include "characters/CharacterManager.h"
#include "characters/TalkingBoxCharacter.h"
#include "characters/TalkingBoxNarrative.h"
#include "characters/UiParts.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "foundation/AnimationPlayer.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "services/AppEventManager.h"
#include "sound/SoundManager.h"
#include "foundation/BrimSDK.h"
#include "tables/TableManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

namespace {

// The mark counts anywhere in the id, not only at its start: "sp_01" and "a_sp_01" are both
// special.
bool IsSpecialTaskId(const std::string& strTaskId) { return strTaskId.find("sp_") != std::string::npos; }

// A list of refs as the script's lines; an empty one is no script, so a task without lines
// never flashes the layer.
std::optional<std::vector<const Table_stringtableRow*>> LinesOf(const std::vector<const Table_stringtableRow*>* refs) {
    if (!refs || refs->empty()) return std::nullopt;
    // Copies the list of pointers only; the rows themselves still belong to the tables.
    return *refs;
}

void SetLobbyView(Lobby::E_View view) {
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(view);
}

CharacterManager* Character() { return CharacterManager::HasInstance() ? CharacterManager::Instance() : nullptr; }

}  // namespace

// The type picks the table and `strKey` the row. No tables, no row or an empty list gives nullopt,
// which ends the script as soon as it starts; only a narrative can return an empty list.
std::optional<std::vector<const Table_stringtableRow*>> ScriptUI::GetScriptLines(const std::string& strKey, E_Type eType) {
    if (!TableManager::HasInstance()) return std::nullopt;
    TableManager& tables = *TableManager::Instance();
    const bool special = IsSpecialTaskId(strKey);
    switch (eType) {
        case E_Type::START_EPISODE:
        case E_Type::END_EPISODE: {
            const Table_episode_commonRow* row = tables.Getepisode_commonRow(strKey);
            if (!row) return std::nullopt;
            return LinesOf(eType == E_Type::START_EPISODE ? &row->script_episode_start_ref : &row->script_episode_end_ref);
        }
        case E_Type::BEFORE_TASK:
        case E_Type::AFTER_TASK: {
            const bool before = eType == E_Type::BEFORE_TASK;
            if (special) {
                const Table_episode_special_propRow* row = tables.Getepisode_special_propRow(strKey);
                return row ? LinesOf(before ? &row->script_before_ref : &row->script_after_ref) : std::nullopt;
            }
            const Table_episode_propRow* row = tables.Getepisode_propRow(strKey);
            return row ? LinesOf(before ? &row->script_before_ref : &row->script_after_ref) : std::nullopt;
        }
        case E_Type::GROUP: {
            // A special task has no closing lines for its group. For the others, the lines come
            // only once the current group of the player's episode is done.
            if (special) return std::nullopt;
            const Table_episode_propRow* row = tables.Getepisode_propRow(strKey);
            if (!row || !UserData::Instance().taskData().IsDoneCurrentGroup(UserData::Instance().episode)) return std::nullopt;
            return LinesOf(&row->group_script_ref);
        }
        case E_Type::NARRATIVE: {
            std::vector<const Table_stringtableRow*> lines;
            // Null `script_ref` entries are kept, so the list has one entry per narrative row.
            if (Table_episode_narrative* table = tables.Getepisode_narrative())
                for (const Table_episode_narrativeRow* row : table->GetRowByEpisode(strKey)) lines.push_back(row->script_ref);
            return lines;
        }
    }
    return std::nullopt;
}

// The lobby's own layer comes first. With no lobby, or when its `scriptUI` is empty or of another
// type, the layer that woke last answers.
ScriptUI* ScriptUI::Lobby() {
    if (Brimlet::Lobby::HasInstance())
        if (auto* layer = dynamic_cast<ScriptUI*>(Brimlet::Lobby::Instance()->scriptUI.Get())) return layer;
    return _lobby.Get();
}

void ScriptUI::BrimAwake() {
    _lobby = this;
    // The scene's references, found by the names the layer's template gives them.
    const rt::GameObject& root = *gameObject();
    // Only empty references are looked up, so one already set in the scene wins over the name.
    if (!buttonNext) buttonNext = ui_parts::FindAt<rt::Button>(root, "ButtonNext");
    if (!buttonSkip) buttonSkip = ui_parts::FindAt<rt::Button>(root, "ButtonSkip");
    if (!anim) anim = root.GetComponent<rt::Animator>();
    if (rt::Transform* letterBox = root.transform()->Find("LetterBox"); letterBox && !goLetterBox) goLetterBox = letterBox->gameObject();
    if (!talkingBoxCharacter) talkingBoxCharacter = ui_parts::FindAt<TalkingBoxCharacter>(root, "TalkingBoxCharacter");
    if (!talkingBoxNarrative) talkingBoxNarrative = ui_parts::FindAt<TalkingBoxNarrative>(root, "TalkingBoxNarrative");
    if (!imageBackground) imageBackground = ui_parts::FindAt<rt::Image>(root, "Background");
    // The click handlers hold a handle and test it on each click, rather than relying on a bare
    // `this`.
    const rt::Handle<ScriptUI> self(this);
    if (buttonNext) buttonNext->onClick.Subscribe([self] {
        if (self) self->OnClickNext();
    });
    if (buttonSkip) buttonSkip->onClick.Subscribe([self] {
        if (self) self->OnClickSkip();
    });
    // The state must not be HIDE here, or the Hide below would skip the slide-out that switches a
    // visible layer off.
    _eState = E_State::NONE;
    _listStringtableRow.reset();
    Hide();
}

void ScriptUI::OnDestroy() {
    // A newer layer may have registered itself since; its entry must survive this one's end.
    if (_lobby.Get() == this) _lobby.Reset();
}

void ScriptUI::Execute(const std::string& strKey, E_Type eType, std::function<void()> onCompleteAction) {
    onComplete = std::move(onCompleteAction);
    // Set before ReadyScript, because PlayScript and the completion step both branch on the type.
    _eType = eType;
    if (eType == E_Type::NARRATIVE) {
        // The narrative box keeps its own cursor, so `next` stays unused here. The list marks the
        // script as running and carries the `cleared` flag.
        _listStringtableRow = Lines{GetScriptLines(strKey, eType).value_or(std::vector<const Table_stringtableRow*>{})};
        const rt::Handle<ScriptUI> self(this);
        if (talkingBoxNarrative) {
            talkingBoxNarrative->Show();
            talkingBoxNarrative->Initialize(strKey, [self](int nBackground) {
                if (self) self->OnNextTalking(nBackground);
            });
        }
        _currentTalkingBox = rt::Handle<TalkingBoxBase>(talkingBoxNarrative.Get());
        if (imageBackground) imageBackground->gameObject()->SetActive(true);
        if (talkingBoxCharacter) talkingBoxCharacter->Hide();
    } else {
        std::optional<std::vector<const Table_stringtableRow*>> lines = GetScriptLines(strKey, eType);
        // Without lines the list is emptied, so lines left from an earlier script cannot be played
        // under the new key.
        if (lines) _listStringtableRow = Lines{std::move(*lines)};
        else _listStringtableRow.reset();
        if (talkingBoxCharacter) {
            talkingBoxCharacter->Show();
            talkingBoxCharacter->Initialize(eType, strKey);
        }
        // Needed even when there is no script: the box has just been shown, and completion hides
        // it through this handle.
        _currentTalkingBox = rt::Handle<TalkingBoxBase>(talkingBoxCharacter.Get());
        if (imageBackground) imageBackground->gameObject()->SetActive(false);
        if (talkingBoxNarrative) talkingBoxNarrative->Hide();
    }
    if (goLetterBox) goLetterBox->SetActive(true);
    if (CharacterManager* character = Character()) {
        character->Show();
        const bool firstStart = eType == E_Type::START_EPISODE && UserData::Instance().episode == 1;
        if (character->charAnimation)
            character->charAnimation->Play(firstStart ? CharacterAnimation::E_State::DISAPPOINTED : CharacterAnimation::E_State::SPEAKING,
                                           false);
    }
    ReadyScript();
}

// Completion can happen inside Execute: with no list, or a single row whose id is "NONE", the
// callback runs before Execute returns.
void ScriptUI::ReadyScript() {
    const bool none = !_listStringtableRow ||
                      (_listStringtableRow->rows.size() == 1 && _listStringtableRow->rows[0] && _listStringtableRow->rows[0]->id == NO_SCRIPT_ID);
    if (none) {
        ExecuteCompleteCallback();
        return;
    }
    if (buttonSkip) buttonSkip->gameObject()->SetActive(true);
    if (CharacterManager* character = Character()) character->Show();
    SetLobbyView(Lobby::E_View::SCRIPT);
    // The lobby shows its layers by their view bits; the layer shows itself too, so a lobby
    // that has not wired it yet still gets its script.
    DisplayMonoBehaviour::Show();
    // A slide-out still running would hide the layer when it finishes, in the middle of the new
    // script.
    if (_slideOut) {
        BrimSDK::Instance()->StopRoutine(_slideOut);
        _slideOut = {};
    }
    // The slide-in is not replayed when a new script starts while the layer is already up.
    if (_eState != E_State::SHOW) AnimationPlayer::PlayAnimator(anim.Get(), kTalkingIn);
    _eState = E_State::SHOW;
    PlayScript();
}

void ScriptUI::PlayScript() {
    if (!_listStringtableRow) return;
    Lines& lines = *_listStringtableRow;
    if (IsNarrative()) {
        // The end is tested before the box advances, so the last row stays up until one more tap.
        if (lines.cleared || !talkingBoxNarrative || talkingBoxNarrative->IsEnd()) {
            ExecuteCompleteCallback();
            return;
        }
        talkingBoxNarrative->SetText({});
        return;
    }
    // With rows A, null, B the first call shows A and leaves `next` at 1, the second passes the
    // null and shows B with `next` at 3, and the third ends the script. `cleared` skips the loop
    // altogether.
    while (!lines.cleared && lines.next < lines.rows.size()) {
        const Table_stringtableRow* row = lines.rows[lines.next++];
        if (!row) continue;  // a line the table does not have is passed over
        if (_currentTalkingBox) _currentTalkingBox->SetText(row->GetLocalString());
        return;
    }
    ExecuteCompleteCallback();
}

void ScriptUI::ExecuteCompleteCallback() {
    CharacterManager* character = Character();
    if (character && character->charAnimation) character->charAnimation->PlayIdle();
    // The character stays on screen after an episode's start or end script and leaves after any
    // other type.
    if (character && _eType != E_Type::START_EPISODE && _eType != E_Type::END_EPISODE) character->Hide();
    if (_currentTalkingBox) _currentTalkingBox->Hide();
    _listStringtableRow.reset();
    SetLobbyView(Lobby::E_View::NONE);
    Hide();
    if (onComplete) {
        // The callback is moved out and called last, after the list is reset and the layer is
        // hiding, so it may call Execute itself without its new callback or lines being wiped
        // here.
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
}

void ScriptUI::OnNextTalking(int nBackground) {
    if (!imageBackground) return;
    imageBackground->sprite = EpisodeResources::Instance()->GetNarrativeBackground(nBackground);
}

void ScriptUI::SendNarrativeEnded(std::string_view strCategory, const std::string& strId) const {
    AppEventManager::NARRATIVE_ENDED(std::string(strCategory), strId);
}

void ScriptUI::OnClickNext() {
    if (!_listStringtableRow) return;
    PlayButtonClick();
    // Same end test as in PlayScript, made first because PlayScript will close the narrative on
    // this tap. The event goes out while the box still holds its current id.
    if (IsNarrative() && talkingBoxNarrative && talkingBoxNarrative->IsEnd())
        SendNarrativeEnded("END", talkingBoxNarrative->GetCurrentNarrativeId());
    PlayScript();
}

// Needs a running script, which OnClickSkip checks. False means the list is now cleared and the
// caller's PlayScript will end it. The id is read first, so the event names the row where skip was
// pressed.
bool ScriptUI::SkipNarrative() {
    const std::string currentId = talkingBoxNarrative ? talkingBoxNarrative->GetCurrentNarrativeId() : std::string();
    if (UserData::Instance().episode != 1 || !talkingBoxNarrative) {
        _listStringtableRow->cleared = true;
        SendNarrativeEnded("SKIP", currentId);
        return false;
    }
    // Stays -1 when no row has the id; the skip then clears the script like one made past the name
    // input.
    int nameInput = -1;
    const auto& rows = talkingBoxNarrative->rows();
    for (size_t i = 0; i < rows.size() && nameInput < 0; ++i)
        if (rows[i]->id == NAME_INPUT_ROW) nameInput = static_cast<int>(i);
    // The row shown now is the one before the cursor.
    if (talkingBoxNarrative->currentIndex() - 1 < nameInput) {
        // The rows between still pass, so their backgrounds are set as they go.
        while (_listStringtableRow && talkingBoxNarrative && talkingBoxNarrative->currentIndex() < nameInput) PlayScript();
        SendNarrativeEnded("SKIP_NAME_BEFORE", currentId);
        PlayScript();
        return true;
    }
    _listStringtableRow->cleared = true;
    SendNarrativeEnded("SKIP_NAME_AFTER", currentId);
    return false;
}

void ScriptUI::OnClickSkip() {
    if (!_listStringtableRow) return;
    PlayButtonClick();
    if (IsNarrative()) {
        if (SkipNarrative()) return;  // landed on the name input, whose popup goes on from there
    } else {
        // Clearing is enough: the PlayScript below finds nothing left and runs the normal
        // completion, callback included.
        _listStringtableRow->cleared = true;
    }
    PlayScript();
}

void ScriptUI::Hide() {
    // A layer that is not showing keeps its state, and no animation starts.
    if (!IsShowInHierachy()) return;
    if (_eState != E_State::HIDE) {
        const rt::Handle<ScriptUI> self(this);
        _slideOut = AnimationPlayer::PlayAnimator(anim.Get(), kTalkingOut, [self] {
            // Calls the base version on purpose: by then the state is HIDE, so this override would
            // not switch the layer off.
            if (self) self->DisplayMonoBehaviour::Hide();
        });
    }
    _eState = E_State::HIDE;
}

}  // namespace Brimlet
