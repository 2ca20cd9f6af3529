/*
 * Draws one image in each of its modes and checks the triangles that come out, rather than any
 * pixels. Each test places an image, sets its fields, advances a frame so that the canvas draws,
 * then looks the command up by the object's name. Bounds, vertex positions, texture coordinates
 * and covered area are all read from the first pass of the draw list.
 */
#include "runtime/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "UiFixture.h"

namespace brimtest {
namespace {

using rt::Image;
using rt::Rect;
using rt::Vec2;

class ImageTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
    }

    // The texture is filled with 255 at four bytes a pixel, and the sprite covers all of it, so
    // its texture coordinates run from 0 to 1. One border width, in pixels, serves all four sides.
    rt::SpriteRef MakeSprite(int w, int h, float border = 0) {
        auto s = std::make_shared<rt::Sprite>();
        s->texture = engine().graphics().textures().Create("tex", w, h, std::vector<uint8_t>(size_t(w * h * 4), 255));
        s->rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = border;
        return s;
    }

    // The image centred on the screen (270, 480), so its rect spans 270 - w/2 ... on screen.
    Image* Place(Vec2 size) { return MakeImage("Img", canvas_->transform(), {0, 0}, size); }

    const rt::DrawPass& Pass() { return engine().graphics().drawList().passes[0]; }

    // Follows the indices, so the result holds three vertices per triangle and a corner shared by
    // two triangles appears more than once.
    std::vector<rt::Vertex> Vertices(const rt::DrawCommand& c) {
        std::vector<rt::Vertex> out;
        for (uint32_t i = 0; i < c.indexCount; ++i) out.push_back(Pass().vertices[Pass().indices[c.firstIndex + i]]);
        return out;
    }

    // Adds up half the cross product of two edges per triangle; the absolute value makes the
    // winding irrelevant. Overlapping triangles count twice, so area together with bounds shows up
    // both gaps and overlaps. Two halves of a 100 x 40 quad give 2000 + 2000 = 4000.
    float Area(const rt::DrawCommand& c) {
        const std::vector<rt::Vertex> v = Vertices(c);
        float area = 0;
        for (size_t i = 0; i + 2 < v.size(); i += 3) {
            const Vec2 a = v[i].position, b = v[i + 1].position, d = v[i + 2].position;
            area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }

    rt::Canvas* canvas_ = nullptr;
};

TEST_F(ImageTest, WithoutSpriteItIsAWhiteQuadOverItsRect) {
    Image* img = Place({100, 40});
    img->color = {0, 1, 0, 1};
    AdvanceFrames(1);
    const rt::DrawCommand* c = Drawn("Img");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture, engine().graphics().textures().White());
    EXPECT_TRUE(Near(c->bounds, {220, 460, 100, 40}));
    EXPECT_EQ(Vertices(*c)[0].color, (rt::Color{0, 1, 0, 1}));
}

TEST_F(ImageTest, SlicedKeepsItsBordersAndShrinksThemWhenTooSmall) {
    Image* img = Place({300, 60});
    img->sprite = MakeSprite(100, 100, 10);
    img->type = Image::Type::Sliced;
    AdvanceFrames(1);
    // Collects the distinct x positions, relative to the image's centre, and the distinct u
    // coordinates. Rounding to hundredths keeps float noise from splitting one stop into two, and
    // the sets sort them.
    auto stops = [&] {
        std::set<float> xs;
        std::set<float> us;
        for (const rt::Vertex& v : Vertices(*Drawn("Img"))) {
            xs.insert(std::round((v.position.x - 270) * 100) / 100);
            us.insert(std::round(v.uv.x * 100) / 100);
        }
        return std::make_pair(std::vector<float>(xs.begin(), xs.end()), std::vector<float>(us.begin(), us.end()));
    };
    EXPECT_EQ(stops().first, (std::vector<float>{-150, -140, 140, 150}));
    // A border of 10 in a 100-wide sprite puts the inner cuts at 0.1 and 0.9, however wide the
    // image is.
    EXPECT_EQ(stops().second, (std::vector<float>{0, 0.1f, 0.9f, 1}));
    // Three by three patches, six indices each.
    EXPECT_EQ(Drawn("Img")->indexCount, 54u);

    // The two borders want 20 but only 10 is there, so each shrinks to 5 and they meet at 0,
    // leaving the middle column no width.
    img->rectTransform()->SetSizeDelta({10, 60});
    AdvanceFrames(1);
    EXPECT_EQ(stops().first, (std::vector<float>{-5, 0, 5}));
}

TEST_F(ImageTest, FilledCoversTheShareItsMethodAndOriginName) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect bounds;  // relative to the image's lower-left corner, in a 100 x 100 rect
        float area;
    };
    using M = Image::FillMethod;
    // A quarter turn clockwise from the bottom sweeps the lower-left quadrant, counter-clockwise
    // the lower-right one; half a turn clockwise from the top covers the right half. Expected
    // areas are shares of 100 * 100.
    const Case cases[] = {
        {"left quarter", M::Horizontal, 0, true, 0.25f, {0, 0, 25, 100}, 2500},
        {"right quarter", M::Horizontal, 1, true, 0.25f, {75, 0, 25, 100}, 2500},
        {"top half", M::Vertical, 1, true, 0.5f, {0, 50, 100, 50}, 5000},
        {"bottom, clockwise", M::Radial360, 0, true, 0.25f, {0, 0, 50, 50}, 2500},
        {"bottom, counter-clockwise", M::Radial360, 0, false, 0.25f, {50, 0, 50, 50}, 2500},
        {"top, half way", M::Radial360, 2, true, 0.5f, {50, 0, 50, 100}, 5000},
        {"full sweep", M::Radial360, 3, true, 1.0f, {0, 0, 100, 100}, 10000},
        {"over full is full", M::Vertical, 0, true, 1.5f, {0, 0, 100, 100}, 10000},
    };
    Image* img = Place({100, 100});
    img->type = Image::Type::Filled;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->fillAmount = c.amount;
        AdvanceFrames(1);
        const rt::DrawCommand* d = Drawn("Img");
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(Near(d->bounds, {220 + c.bounds.x, 430 + c.bounds.y, c.bounds.width, c.bounds.height}, 0.05f));
        EXPECT_NEAR(Area(*d), c.area, 1.0f);
    }
    // An empty fill issues no draw command at all, not one without area.
    img->fillAmount = 0;
    AdvanceFrames(1);
    EXPECT_EQ(Drawn("Img"), nullptr);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image* img = Place({100, 100});
    img->sprite = MakeSprite(100, 50);
    img->preserveAspect = true;
    AdvanceFrames(1);
    // The 2:1 sprite fills the width and gets height 50, centred: 480 - 25 = 455.
    EXPECT_TRUE(Near(Drawn("Img")->bounds, {220, 455, 100, 50}));
    img->SetNativeSize();
    EXPECT_TRUE(Near(img->rectTransform()->rect(), {-50, -25, 100, 50}));
}

}  // namespace
}  // namespace brimtest
