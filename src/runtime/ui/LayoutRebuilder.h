// Runs layout groups and content size fitters over a subtree, children's sizes before their
// parents' and widths before heights. Canvases run it on their tree before drawing and the
// event system before hit tests; code that reads a layout in the frame it changed it calls it.
#pragma once

#include "runtime/ui/RectTransform.h"

namespace rt {

class LayoutRebuilder {
public:
    static void ForceRebuild(RectTransform& root);
    /// The size `rect` asks for along `axis`: a layout element's, a layout group's, a graphic's;
    /// failing those, its current size, or zero when `orZero`.
    static float PreferredSize(const RectTransform& rect, RectTransform::Axis axis, bool orZero = false);
};

}  // namespace rt
