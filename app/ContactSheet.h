// A scene that shows every sprite of the content folder in a grid, in name order, for looking
// over the built art at once (scripts/screenshot OUT --contact-sheet).
#pragma once

namespace rt {
class Engine;
}

namespace brimlet {

void LoadContactSheet(rt::Engine& engine);

}  // namespace brimlet
