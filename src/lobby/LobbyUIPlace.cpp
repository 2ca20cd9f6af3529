/*
 * Switches the lobby between the house, its interior and the dress room. A tab click is reported
 * and then goes through Select, which records the tab, shows or hides the house episode and the
 * character, moves the selection mark and turns the pins on or off. CheckAvaliable works apart
 * from that: it recomputes the place locks and makes the two lockable tabs clickable to match.
 * Episode and character are fetched anew on each use, and either may be null.
 */
#include "lobby/LobbyUIPlace.h"

#include <string>

#include "characters/CharacterManager.h"
#include "lobby/Lobby.h"
#include "runtime/GameObject.h"
#include "runtime/ui/Button.h"
#include "sound/SoundManager.h"

namespace Brimlet {
namespace {

const char* EventName(LobbyUIPlace::E_Type type) {
    switch (type) {
        case LobbyUIPlace::E_Type::INTERIOR: return "Interior";
        case LobbyUIPlace::E_Type::DRESS_UP: return "Dress Up";
        case LobbyUIPlace::E_Type::MAIN: break;
    }
    return "Main";
}

StructureEpisode* CurrentEpisode() { return Lobby::HasInstance() ? Lobby::Instance()->currentEpisode() : nullptr; }

}  // namespace

void LobbyUIPlace::BrimAwake() {
    static constexpr const char* kTabs[] = {"Main", "Interior", "DressUp"};
    if (!buttonMain) buttonMain = ChildComponent<rt::Button>(*this, kTabs[0]);
    if (!buttonInterior) buttonInterior = ChildComponent<rt::Button>(*this, kTabs[1]);
    if (!buttonDressUp) buttonDressUp = ChildComponent<rt::Button>(*this, kTabs[2]);
    // The names in kTabs follow the order of E_Type, so index 1 finds "Interior/Mark" and is also
    // the slot that E_Type::INTERIOR selects later.
    for (size_t i = 0; i < arrSelected.size(); ++i)
        if (!arrSelected[i]) arrSelected[i] = ChildObject(*this, std::string(kTabs[i]) + "/Mark");
    // Each lock sits on the same object as its tab button, hence the same child name.
    if (!interiorPlaceLock) interiorPlaceLock = ChildComponent<InteriorPlaceLock>(*this, kTabs[1]);
    if (!dressUpPlaceLock) dressUpPlaceLock = ChildComponent<DressUpPlaceLock>(*this, kTabs[2]);
    const rt::Handle<LobbyUIPlace> self(this);
    const auto bind = [&self](const rt::Handle<rt::Button>& button, E_Type type) {
        if (button) button->onClick.Subscribe([self, type] {
            if (self) self->OnClickButton(type);
        });
    };
    bind(buttonMain, E_Type::MAIN);
    bind(buttonInterior, E_Type::INTERIOR);
    bind(buttonDressUp, E_Type::DRESS_UP);
    // Only slot 0, the main tab, starts marked, in step with the initial value of _eTypeSelected.
    for (size_t i = 0; i < arrSelected.size(); ++i)
        if (arrSelected[i]) arrSelected[i]->SetActive(i == 0);
    goSelected = arrSelected[0];
}

void LobbyUIPlace::OnClickButton(E_Type type) {
    ReportLobbyButton(EventName(type));
    PlayButtonClick();
    Select(type);
}

void LobbyUIPlace::Select(E_Type type) {
    StructureEpisode* episode = CurrentEpisode();
    // Has to run before _eTypeSelected is overwritten: comparing with the old tab limits the
    // camera effect to entering the interior, so choosing it twice in a row plays it once.
    if (type == E_Type::INTERIOR && _eTypeSelected != E_Type::INTERIOR && episode) episode->ChangePlaceCameraEffect();
    _eTypeSelected = type;
    SetType(type);
    SetButton(type);
    ShowInstalledPins(episode, type == E_Type::INTERIOR);
}

void LobbyUIPlace::SetType(E_Type type) {
    StructureEpisode* episode = CurrentEpisode();
    CharacterManager* character = LobbyCharacter();
    // The dress room replaces the house, so the episode is hidden and the character shown. The
    // other two tabs share the path below, which brings the house back only if it is hidden.
    if (type == E_Type::DRESS_UP) {
        if (episode) episode->Hide();
        if (character) {
            character->Show();
            character->ShowDressRoom();
        }
        return;
    }
    if (episode && !episode->IsShow()) episode->Show();
    if (character) {
        // The interior is viewed without the character, but the dress room is closed for both
        // remaining tabs.
        if (type == E_Type::INTERIOR) character->Hide();
        else character->Show();
        character->HideDressRoom();
    }
}

const AbstractPlaceLock* LobbyUIPlace::LockOf(E_Type type) const {
    if (type == E_Type::INTERIOR) return interiorPlaceLock.Get();
    if (type == E_Type::DRESS_UP) return dressUpPlaceLock.Get();
    return nullptr;
}

void LobbyUIPlace::SetButton(E_Type type) {
    // The old mark goes out before the lock is tested. Selecting a tab whose lock is closed or
    // absent therefore leaves no mark lit.
    if (goSelected) goSelected->SetActive(false);
    if (type != E_Type::MAIN) {
        const AbstractPlaceLock* lock = LockOf(type);
        if (!lock || !lock->isAvailable()) return;
    }
    goSelected = arrSelected[static_cast<size_t>(type)];
    if (goSelected) goSelected->SetActive(true);
}

void LobbyUIPlace::CheckAvaliable() {
    if (interiorPlaceLock) interiorPlaceLock->CheckData();
    if (dressUpPlaceLock) dressUpPlaceLock->CheckData();
    // Follows both CheckData calls, as it reads their results. A tab without a lock component
    // counts as closed.
    if (buttonInterior) buttonInterior->SetInteractable(interiorPlaceLock && interiorPlaceLock->isAvailable());
    if (buttonDressUp) buttonDressUp->SetInteractable(dressUpPlaceLock && dressUpPlaceLock->isAvailable());
}

bool LobbyUIPlace::isAvailableShowPin() const {
    // Tests the whole parent chain: a lit mark inside a hidden tab bar does not count.
    const rt::Handle<rt::GameObject>& mark = arrSelected[static_cast<size_t>(E_Type::INTERIOR)];
    return mark && mark->activeInHierarchy();
}

}  // namespace Brimlet
