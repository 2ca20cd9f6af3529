// A text asset as the bundle loaders hand it out: its name and its whole text.
#pragma once

#include <string>

namespace Brimlet {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace Brimlet
