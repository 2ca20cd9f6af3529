// A font as labels use it: an installed family at a size. Labels keep their own size; the size
// matters for fonts made directly from the operating system's fonts.
#pragma once

#include <memory>
#include <string>

namespace Brimlet {

struct Font {
    std::string name;  ///< installed family name
    int size = 16;
};

using FontRef = std::shared_ptr<const Font>;

}  // namespace Brimlet
