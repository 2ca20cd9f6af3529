/*
 * Walks the rows of one episode with a single index, giving each row to the one box that fits its
 * position. Initialize has to come first, as it loads the rows and sets the callback; each SetText
 * then shows one row and reports its background. A name-input row also opens a popup, and closing
 * it calls the script player, which keeps the story moving.
 */
#include "characters/TalkingBoxNarrative.h"

#include "characters/PopupChangeName.h"
#include "characters/ScriptUI.h"
#include "characters/TalkingBoxNarrativeDirection.h"
#include "characters/TalkingBoxNarrativeNoCharacter.h"
#include "foundation/Debug.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "tables/TableManager.h"
#include "ui/PopupManager.h"

namespace Brimlet {

namespace {
// Null slots are skipped before the comparison, so a null `box` matches none of them and hides all
// the boxes there are.
void ShowOnly(DisplayMonoBehaviour* box, DisplayMonoBehaviour* a, DisplayMonoBehaviour* b, DisplayMonoBehaviour* c) {
    for (DisplayMonoBehaviour* each : {a, b, c}) {
        if (!each) continue;
        if (each == box) each->Show();
        else each->Hide();
    }
}
}  // namespace

void TalkingBoxNarrative::Initialize(const std::string& strEpisode, DelegateNextTalking onNextTalking) {
    _delegateNextTalking = std::move(onNextTalking);
    // Emptied before the lookup: without the table no rows of an earlier episode remain, and IsEnd
    // is true at once.
    _listRow.clear();
    if (Table_episode_narrative* table = TableManager::Instance()->Getepisode_narrative()) _listRow = table->GetRowByEpisode(strEpisode);
    _nCurrentIndex = 0;
}

void TalkingBoxNarrative::SetText(const std::string&) {
    if (IsEnd() || _nCurrentIndex < 0) return;
    const Table_episode_narrativeRow& row = *_listRow[static_cast<size_t>(_nCurrentIndex)];
    // The index moves before anything the row starts, so the name popup and the callback see
    // this row as the one shown.
    ++_nCurrentIndex;
    TalkingBoxNarrativeDirection* left = _talkingBoxLeft.Get();
    TalkingBoxNarrativeDirection* right = _talkingBoxRight.Get();
    TalkingBoxNarrativeNoCharacter* none = _talkingBoxNoCharacter.Get();
    switch (row.char_position) {
        case POSITION_LEFT:
            ShowOnly(left, left, right, none);
            if (left) left->SetData(row);
            break;
        case POSITION_RIGHT:
            ShowOnly(right, left, right, none);
            if (right) right->SetData(row);
            break;
        case POSITION_NO_CHARACTER:
            ShowOnly(none, left, right, none);
            if (none) none->SetData(row);
            break;
        // POSITION_NO_BOX and unlisted positions end here with all boxes hidden, yet the callback
        // below still gets the row's background.
        default: ShowOnly(nullptr, left, right, none); break;
    }
    if (_delegateNextTalking) _delegateNextTalking(row.backgound);
    if (row.script_type == SCRIPT_TYPE_NAME_INPUT) static_cast<void>(ShowChangeNamePopup());
}

std::string TalkingBoxNarrative::GetCurrentNarrativeId() const {
    // The index is one past the row on screen: after the first SetText it is 1, and row 0 gives
    // the id.
    if (_nCurrentIndex < 1 || _nCurrentIndex > static_cast<int>(_listRow.size())) return {};
    return _listRow[static_cast<size_t>(_nCurrentIndex - 1)]->id;
}

rt::Task<void> TalkingBoxNarrative::ShowChangeNamePopup() {
    // Taken before the wait, because this box may be destroyed while the popup opens; after the
    // wait, members are reached only through the checked handle.
    const rt::Handle<TalkingBoxNarrative> self(this);
    const rt::Handle<PopupChangeName> popup = co_await PopupManager::Instance()->Show<PopupChangeName>();
    if (!self) co_return;
    const rt::Handle<ScriptUI> script(self->gameObject()->GetComponentInParent<ScriptUI>());
    // Holds the script player and not this box, so it still works if the box is gone when the
    // popup hides.
    auto next = [script] {
        if (script) script->PlayScript();
    };
    if (!popup) {
        // Without the popup the player keeps the name they have, and the story goes on.
        Debug::LogError("TalkingBoxNarrative: the name popup did not open");
        next();
        co_return;
    }
    popup->delegateOnHide = next;
}

}  // namespace Brimlet
