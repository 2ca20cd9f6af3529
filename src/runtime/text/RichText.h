// Rich-text markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, <b>
// and <i>, nested, each closed by its </tag>. A tag that is malformed, unknown or closes nothing
// open is shown as the text it is; a tag left open lasts to the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Color.h"

namespace rt {

struct RichStyle {
    int size = 16;
    bool bold = false;
    bool italic = false;
    Color color;
    friend constexpr bool operator==(const RichStyle&, const RichStyle&) = default;
};

/// A stretch of text in one style.
struct RichRun {
    std::u32string text;
    RichStyle style;
};

/// The runs of `text` starting from `base`; without `rich` the whole text is one plain run.
std::vector<RichRun> ParseRichText(std::u32string_view text, const RichStyle& base, bool rich = true);

}  // namespace rt
