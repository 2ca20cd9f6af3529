// What the level popups share: their labelled buttons found by name, their sounds, the progress
// widgets of the running level and the motions of their boards.
#pragma once

#include <string_view>

#include "runtime/Math.h"
#include "sound/SoundEnums.h"

namespace rt {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace rt

namespace Brimlet {

/// A labelled button of a level popup's template.
rt::Button* CreateLevelPopupButton(std::string_view name, rt::Transform* parent, rt::Vec2 at, rt::Vec2 size,
                                   std::string_view label);
/// The button at `path` below `root`; none when the template lacks it.
rt::Button* LevelPopupButtonAt(rt::Transform* root, std::string_view path);
void PlayLevelPopupSound(E_SFX sound);

/// The game state's clear targets as progress widgets under `container`, which is emptied
/// first: the counts still to collect, a tick on those done.
void ShowCurrentGameProgress(rt::Transform* container);

/// The parts of an item slot, named as the slot classes find them: the locked look, the selection
/// frame, the button with the five item pictures, the count, the "+" and the check. The caller
/// adds its own parts and then the slot component.
rt::RectTransform* BuildItemSlotParts(std::string_view name, rt::RectTransform* parent, rt::Vec2 at, float size);

/// From scale 0.6 and transparent to full size and opaque: a 0.3 s fade and a 0.4 s out-back
/// scale. The object is activated first.
void PopInBoard(rt::Transform* board, rt::CanvasGroup* group);

}  // namespace Brimlet
