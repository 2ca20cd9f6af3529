/*
 * Shows a special task in one of two states, locked behind its level or ready to start, and acts
 * on a tap to match. SetData works out the state once into `_bCleared`, which picks the visible
 * half of the card and later decides what OnClickGo does. A locked card opens the how-to-play
 * popup for its level; a cleared one moves to its episode if needed and hands the task to the
 * house. No coins are involved on this path.
 */
#include "lobby/LobbyTaskScrollItemSpecial.h"

#include <charconv>
#include <string>

#include "episode/EpisodePeers.h"
#include "episode/StructureEpisode.h"
#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "lobby/Lobby.h"
#include "lobby/LobbyTaskCoinFlight.h"
#include "lobby/LobbyUIPlace.h"
#include "puzzle/scene/PopupHowtoPlay.h"
#include "sound/SoundManager.h"
#include "tables/TableManager.h"
#include "ui/PopupManager.h"
#include "userdata/UserData.h"

namespace Brimlet {

void LobbyTaskScrollItemSpecial::BrimAwake() {
    const rt::Handle<LobbyTaskScrollItemSpecial> self(this);
    // Both buttons share one handler, because OnClickGo chooses by `_bCleared` and not by which
    // button was pressed.
    for (const rt::Handle<rt::Button>& button : {buttonGo, buttonGet}) {
        if (button) button->onClick.Subscribe([self] {
            if (self) self->OnClickGo();
        });
    }
}

void LobbyTaskScrollItemSpecial::SetData(const Table_episode_special_propRow* pRow) {
    row = pRow;
    SetActiveDoneCheck(false);
    if (!row) return;
    const rt::SpriteRef icon = TaskIcon(row->slotIcon);
    // The card shows the special prop's own picture; a slot that is no number has none.
    const std::string slotText = row->GetSlotString();
    // Stays 0 when the text does not begin with a number, since from_chars leaves its output
    // untouched on failure: "07" gives 7, "a1" gives 0.
    int slot = 0;
    std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
    if (defaultInfo)
        defaultInfo->SetData(TaskName(row->item_name_ref, row->item_name),
                             TaskCardIcon({StructureEpisode::GetSpecialTaskIconSpriteName(row->GetEpisode(), slot)}, row->slotIcon));
    _bCleared = UserData::Instance().specialTaskData().IsClearedSpecialLevel(row->GetEpisode(), row->special_level);
    if (goAfter) goAfter->SetActive(_bCleared);
    if (buttonGo) buttonGo->gameObject()->SetActive(_bCleared);
    if (goBefore) goBefore->SetActive(!_bCleared);
    if (rt::Image* image = _bCleared ? imageAfterIcon.Get() : imageBeforeIcon.Get(); image && icon) image->sprite = icon;
}

void LobbyTaskScrollItemSpecial::SetActiveDoneCheck(bool b) {
    LobbyTaskScrollItemBase::SetActiveDoneCheck(b);
    // Only hides: passing false leaves the button as it is, and SetData sets it from the cleared
    // state.
    if (b && buttonGo) buttonGo->gameObject()->SetActive(false);
}

void LobbyTaskScrollItemSpecial::OnClickGo() {
    PlayButtonClick();
    if (!row) return;
    if (!_bCleared) {
        // Copied out so that the popup, which arrives later, does not depend on the card or its
        // row.
        const int level = row->special_level;
        PopupManager::Instance()->Show<PopupHowtoPlay>().Then([level](rt::Handle<PopupHowtoPlay> popup) {
            if (popup) popup->SetSpecial(level);
        });
        return;
    }
    // Compared with the episode on screen, not the highest one, as a special task may belong to an
    // earlier episode.
    if (row->GetEpisode() == UserData::Instance().episode) {
        ExecuteTask();
        return;
    }
    const rt::Handle<LobbyTaskScrollItemSpecial> self(this);
    const Table_episode_special_propRow* chosen = row;
    MoveToPlayingEpisode(row->GetEpisode(), [self, chosen] {
        if (!self) return;
        // The card may have been given another task during the move, so the row that was tapped is
        // put back before it runs.
        self->row = chosen;
        self->ExecuteTask();
    });
}

void LobbyTaskScrollItemSpecial::ExecuteTask() {
    if (!row) return;
    if (LobbyUIPlace* place = EpisodePeers::LobbyElement<LobbyUIPlace>()) place->SetType(LobbyUIPlace::E_Type::INTERIOR);
    if (Lobby::HasInstance()) Lobby::Instance()->SetUIView(Lobby::E_View::NONE);
    StructureEpisode* episode = Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr;
    if (!episode) {
        Debug::LogError(Format("The special task {0} has no house to run it in", row->id));
        return;
    }
    // The "sp_Task" prefix is what sets this call apart from a normal task's, which passes "Task".
    episode->ExecuteTask(row->id, "sp_Task", row->GetSlotString());
}

}  // namespace Brimlet
