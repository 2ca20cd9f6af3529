/*
 * Fills the lobby character's speech box: Initialize sets the tail and the name plate for a
 * script, and SetText then puts in each line with the player's name replaced.
 */
#include "characters/TalkingBoxCharacter.h"

#include "runtime/GameObject.h"
#include "runtime/ui/Text.h"
#include "userdata/UserData.h"

namespace Brimlet {

namespace {
// Ways of the clothes tasks: UNWEAR, the eleven slots and WEAR_ALL.
constexpr int kFirstClothesWay = 10;
// Both ends count: 10 is UNWEAR, 11 to 21 are the slots and 22 is WEAR_ALL.
constexpr int kLastClothesWay = 22;
}  // namespace

void TalkingBoxCharacter::SetTail(bool bCenter) {
    if (goBoxTailCenter) goBoxTailCenter->SetActive(bCenter);
    if (goBoxTailRight) goBoxTailRight->SetActive(!bCenter);
}

void TalkingBoxCharacter::Initialize(ScriptUI::E_Type eType, const std::string& strTaskId) {
    switch (eType) {
        case ScriptUI::E_Type::START_EPISODE:
        case ScriptUI::E_Type::END_EPISODE: SetTail(false); break;
        case ScriptUI::E_Type::BEFORE_TASK:
        case ScriptUI::E_Type::AFTER_TASK:
        case ScriptUI::E_Type::GROUP: {
            // The task id matters only for these three types; a way outside 10 to 22 points the
            // tail to the right.
            const int way = UserData::Instance().GetVestoraWay(strTaskId);
            SetTail(way >= kFirstClothesWay && way <= kLastClothesWay);
            break;
        }
        // A narrative leaves the tail as it was and gets only the name.
        case ScriptUI::E_Type::NARRATIVE: break;
    }
    if (textName) textName->SetText(UserData::Instance().commonData().userName);
}

void TalkingBoxCharacter::SetText(const std::string& strText) {
    if (textScript) textScript->SetText(GetReplaceUserNameInScript(strText));
}

}  // namespace Brimlet
