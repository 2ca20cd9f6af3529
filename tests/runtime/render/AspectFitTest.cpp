// The largest rectangle of a shape inside an area: the window on the display and the game's
// screen in a resized window.
#include "runtime/render/AspectFit.h"

#include <gtest/gtest.h>

namespace {

using rt::FitAspect;
using rt::PixelRect;

TEST(AspectFit, APortraitShapeFillsTheHeightOfALandscapeAreaAndTheWidthOfATallOne) {
    struct Case {
        const char* name;
        PixelRect area;
        PixelRect fit;
    };
    const Case cases[] = {
        {"laptop 1280 x 720", {0, 0, 1280, 720}, {437, 0, 405, 720}},
        {"laptop 1366 x 768", {0, 0, 1366, 768}, {467, 0, 432, 768}},
        {"desktop 1920 x 1080", {0, 0, 1920, 1080}, {656, 0, 607, 1080}},
        {"below a panel", {0, 32, 1920, 1048}, {665, 32, 589, 1048}},
        {"a tall window", {0, 0, 540, 1200}, {0, 120, 540, 960}},
        {"the shape itself", {0, 0, 540, 960}, {0, 0, 540, 960}},
        {"a second display", {1920, 0, 1080, 1920}, {1920, 0, 1080, 1920}},
        {"an empty area", {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitAspect(c.area, 9, 16), c.fit);
    }
    EXPECT_EQ(FitAspect({0, 0, 800, 600}, 0, 16), (PixelRect{0, 0, 800, 600})) << "no shape: the area as it is";
}

}  // namespace
