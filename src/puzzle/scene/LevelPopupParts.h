// What the level popups share: their labelled buttons found by name, their sounds, the progress
// widgets of the running level and the motions of their boards.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "runtime/Math.h"
#include "runtime/Object.h"
#include "sound/SoundEnums.h"

namespace rt {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace rt

class GameLevelData;

namespace Brimlet {

class BoosterItemSlot;

/// The three start-booster slots of a board, slot k at index k.
using BoosterSlots = std::array<rt::Handle<BoosterItemSlot>, 3>;
/// Finds "Booster0" to "Booster2" below `path` of `root`; a missing one stays empty.
void FindBoosterSlots(BoosterSlots& slots, rt::Transform* root, std::string_view path);
/// The template's "Boosters" row of `size` at `at` under `parent`, with its three slots.
rt::RectTransform* BuildBoosterSlotRow(rt::RectTransform* parent, rt::Vec2 size, rt::Vec2 at);
/// Points each slot at its booster, used where the level allows it; `onBuy` is subscribed to
/// the slots' purchase requests only while `bInit`, which then turns false.
void SetBoosterSlots(const BoosterSlots& slots, const GameLevelData& level, bool& bInit, const std::function<void(int)>& onBuy);
/// Selects the slots of the bits set in `boosterFlag` (where the slot allows it).
void PreselectBoosterSlots(const BoosterSlots& slots, int boosterFlag);
/// The booster flag of the selected slots.
int BoosterSlotsFlag(const BoosterSlots& slots);

/// A labelled button of a level popup's template, drawn with the button face `sprite`.
rt::Button* CreateLevelPopupButton(std::string_view name, rt::Transform* parent, rt::Vec2 at, rt::Vec2 size,
                                   std::string_view label, std::string_view sprite = "ui_button_green");
/// The button at `path` below `root`; none when the template lacks it.
rt::Button* LevelPopupButtonAt(rt::Transform* root, std::string_view path);
void PlayLevelPopupSound(E_SFX sound);

/// The game state's clear targets as progress widgets under `container`, which is emptied
/// first: the counts still to collect, a tick on those done.
void ShowCurrentGameProgress(rt::Transform* container);
/// The template's "Conditions" row at `at` under `parent`, where those widgets line up.
rt::RectTransform* BuildProgressRow(rt::RectTransform* parent, rt::Vec2 at);

/// The parts of an item slot, named as the slot classes find them: the locked look, the selection
/// frame, the button with the five item pictures, the count, the "+" and the check. The caller
/// adds its own parts and then the slot component.
rt::RectTransform* BuildItemSlotParts(std::string_view name, rt::RectTransform* parent, rt::Vec2 at, float size);

/// From scale 0.6 and transparent to full size and opaque: a 0.3 s fade and a 0.4 s out-back
/// scale. The object is activated first.
void PopInBoard(rt::Transform* board, rt::CanvasGroup* group);

}  // namespace Brimlet
