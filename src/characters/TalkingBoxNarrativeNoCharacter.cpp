/*
 * Writes a row's line and speaker name into the labels and then applies the look of the row's
 * style.
 */
#include "characters/TalkingBoxNarrativeNoCharacter.h"

#include "characters/TalkingBoxBase.h"
#include "characters/TalkingBoxBg.h"
#include "runtime/ui/Text.h"
#include "tables/Table_episode_narrative.h"
#include "tables/Table_stringtable.h"
#include "userdata/UserData.h"

namespace Brimlet {

void TalkingBoxNarrativeNoCharacter::SetData(const Table_episode_narrativeRow& row) {
    if (textTalk) textTalk->SetText(TalkingBoxBase::GetReplaceUserNameInScript(row.script_ref ? row.script_ref->GetLocalString() : std::string()));
    if (textName) {
        // The table's name is compared as written, before any translation; the player's own name
        // comes from the user data.
        if (row.char_name == PLAYER_SPEAKER) textName->SetText(UserData::Instance().commonData().userName);
        else textName->SetText(row.char_name_ref ? row.char_name_ref->GetLocalString() : std::string());
    }
    // Stays last: the angry style reads back the text of its label, which must hold the new line
    // by then.
    if (_talkingBoxBg) _talkingBoxBg->SetBackground(row.script_type);
}

}  // namespace Brimlet
