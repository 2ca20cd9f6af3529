// The templates of the board's pooled visuals, by the names the pieces ask the scene pools for:
// a skeleton or animator from the content folder with its renderer, a sprite for the outline
// and the pop effects.
#pragma once

#include <vector>

#include "foundation/Template.h"

class BoardVisualTemplates {
public:
    static std::vector<Brimlet::Template> Make();
};
