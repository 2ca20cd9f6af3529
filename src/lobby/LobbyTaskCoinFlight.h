// What the task-list cards share beyond their base: the coin's flight from the goods bar to a
// card under the input cover, and a task's name and icon.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/render/Sprite.h"

namespace rt {
class Transform;
}

namespace Brimlet {

class Table_stringtableRow;

/// Covers the screen, flies the task-start coin to `target` and, once it lands, lowers the cover
/// and runs `onArrive`; without the effects the coin lands at once.
void FlyTaskCoin(rt::Transform* target, std::function<void()> onArrive);
/// The localised name, else the raw text id.
std::string TaskName(const Table_stringtableRow* ref, const std::string& strFallback);
/// The small icon of a task's slot icon number, and its default icon.
rt::SpriteRef TaskIcon(int nSlotIcon);
rt::SpriteRef TaskDefaultIcon(int nSlotIcon);
/// The first of the content's pictures named `iconNames` (a task's option icons), else the small
/// icon of its slot.
rt::SpriteRef TaskCardIcon(const std::vector<std::string>& iconNames, int nSlotIcon);

}  // namespace Brimlet
