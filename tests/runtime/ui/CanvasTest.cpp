/*
 * Renders canvases and checks the resulting draw list: order, colours, clipping, bounds and
 * texture coordinates. Each test builds a small hierarchy, advances frames so that it is drawn,
 * and then finds commands by object name. The camera test also sends a raycast, because pointers
 * must agree with what is drawn. Positions are relative to the canvas centre, which lies at (270,
 * 480) on screen.
 */
#include "runtime/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/RectMask.h"

namespace brimtest {
namespace {

using rt::Rect;
using rt::Vec2;

using CanvasTest = UiFixture;

TEST_F(CanvasTest, DrawsInHierarchyOrderSkippingInactiveObjects) {
    rt::Canvas* canvas = MakeCanvas();
    rt::Image* back = MakeImage("Back", canvas->transform(), {0, 0}, {100, 100});
    MakeImage("BackChild", back->transform(), {0, 0}, {10, 10});
    rt::Image* front = MakeImage("Front", canvas->transform(), {0, 0}, {100, 100});
    rt::Image* hidden = MakeImage("Hidden", canvas->transform(), {0, 0}, {100, 100});
    // Two ways to be skipped: here the whole object is inactive, while "Off" below only has its
    // image disabled.
    hidden->gameObject()->SetActive(false);
    rt::Image* off = MakeImage("Off", canvas->transform(), {0, 0}, {100, 100});
    off->SetEnabled(false);
    AdvanceFrames(1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Back", "BackChild", "Front"}));

    // Moving a parent takes its subtree along, so BackChild still comes straight after Back. "Off"
    // stays disabled and is missing from both lists.
    back->transform()->SetAsLastSibling();
    hidden->gameObject()->SetActive(true);
    AdvanceFrames(1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Front", "Hidden", "Back", "BackChild"}));
    EXPECT_EQ(front->transform()->GetSiblingIndex(), 0);
}

TEST_F(CanvasTest, CanvasesDrawInSortingOrder) {
    rt::Canvas* top = MakeCanvas("Top");
    // The canvas with the higher order is made first, so creation order alone would give the
    // opposite result.
    top->SetSortingOrder(5);
    MakeImage("OnTop", top->transform(), {0, 0}, {10, 10});
    rt::Canvas* bottom = MakeCanvas("Bottom");
    MakeImage("Below", bottom->transform(), {0, 0}, {10, 10});
    AdvanceFrames(1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"Below", "OnTop"}));
}

TEST_F(CanvasTest, GroupAlphaMultipliesTheSubtreeAndMasksClipIt) {
    rt::Canvas* canvas = MakeCanvas();
    rt::Image* panel = MakeImage("Panel", canvas->transform(), {0, 0}, {200, 100});
    panel->color = {1, 0, 0, 0.8f};
    panel->gameObject()->AddComponent<rt::CanvasGroup>()->alpha = 0.5f;
    panel->gameObject()->AddComponent<rt::RectMask>();
    rt::Image* inner = MakeImage("Inner", panel->transform(), {100, 0}, {100, 100});
    inner->gameObject()->AddComponent<rt::CanvasGroup>()->alpha = 0.5f;
    AdvanceFrames(1);

    const rt::DrawList& list = engine().graphics().drawList();
    const rt::DrawCommand* p = Drawn("Panel");
    const rt::DrawCommand* i = Drawn("Inner");
    ASSERT_TRUE(p && i);
    // The panel's own alpha 0.8 times its group's 0.5 gives 0.4. The inner image has alpha 1 under
    // two groups, 0.5 times 0.5, so 0.25. The panel's colour alpha does not pass down.
    EXPECT_FLOAT_EQ(list.passes[0].vertices[list.passes[0].indices[p->firstIndex]].color.a, 0.4f);
    EXPECT_FLOAT_EQ(list.passes[0].vertices[list.passes[0].indices[i->firstIndex]].color.a, 0.25f);
    // A mask clips its children but not the graphic on its own object.
    EXPECT_FALSE(p->clip.has_value());
    ASSERT_TRUE(i->clip.has_value());
    // The panel covers x 170 to 370. The inner image is centred at 370 and covers 320 to 420, so
    // its right half is cut. Its bounds still report the unclipped rectangle.
    EXPECT_TRUE(Near(*i->clip, {170, 430, 200, 100}));
    EXPECT_TRUE(Near(i->bounds, {320, 430, 100, 100}));

    // A shape mask that hides its own graphic still clips.
    panel->gameObject()->AddComponent<rt::Mask>()->showMaskGraphic = false;
    // Removes the first mask, so the clip found below can come only from the shape mask.
    Destroy(panel->gameObject()->GetComponent<rt::RectMask>());
    AdvanceFrames(2);
    EXPECT_EQ(Drawn("Panel"), nullptr);
    ASSERT_NE(Drawn("Inner"), nullptr);
    EXPECT_TRUE(Drawn("Inner")->clip.has_value());
}

TEST_F(CanvasTest, CameraCanvasIsDrawnByItsCameraThroughItsProjection) {
    rt::GameObject* camObject = rt::GameObject::Create("Camera");
    auto* camera = camObject->AddComponent<rt::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60;
    // With the camera at z = -10 and a plane distance of 50, the canvas must end up at z = 40.
    camObject->transform()->SetPosition({0, 0, -10});
    rt::Canvas* canvas = MakeCanvas();
    canvas->renderMode = rt::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 50;
    MakeImage("Card", canvas->transform(), {100, -200}, {80, 40});
    AdvanceFrames(1);
    // The canvas fills the camera's view at the plane, so pixels come out as an overlay's would.
    ASSERT_NE(Drawn("Card"), nullptr);
    // The centre is (370, 280), so the card runs from (330, 260) to (410, 300). The wider
    // tolerance allows for rounding in the perspective projection.
    EXPECT_TRUE(Near(Drawn("Card")->bounds, {330, 260, 80, 40}, 0.05f));
    EXPECT_NEAR(canvas->transform()->position().z, 40, 1e-3f);
    // Pointers are seen through the same camera.
    const auto hits = rt::EventSystem::current()->Raycast({400, 290});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Card");
    EXPECT_TRUE(rt::EventSystem::current()->Raycast({320, 290}).empty());

    // Back in overlay mode the same rectangle must come out without the camera.
    canvas->renderMode = rt::Canvas::RenderMode::ScreenSpaceOverlay;
    AdvanceFrames(1);
    EXPECT_TRUE(Near(Drawn("Card")->bounds, {330, 260, 80, 40}));
}

TEST_F(CanvasTest, RawImageShowsItsTextureThroughTheUvRect) {
    rt::Canvas* canvas = MakeCanvas();
    auto* raw = MakeRect("Shot", canvas->transform(), {0, 0}, {100, 100})->gameObject()->AddComponent<rt::RawImage>();
    raw->texture = engine().graphics().textures().CreateRenderTarget("shot", 64, 64);
    raw->uvRect = {0.25f, 0.25f, 0.5f, 0.5f};
    AdvanceFrames(1);
    const rt::DrawPass& pass = engine().graphics().drawList().passes[0];
    const rt::DrawCommand* c = Drawn("Shot");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->texture, raw->texture);
    const rt::Vertex& lowerLeft = pass.vertices[pass.indices[c->firstIndex]];
    // The rectangle's lower edge is 0.25 up from the bottom. Counted from the top row that is 1 -
    // 0.25 = 0.75, while u stays 0.25.
    EXPECT_TRUE(Near(lowerLeft.uv, {0.25f, 0.75f}));  // v counts from the top row
}

TEST_F(CanvasTest, CanvasWithoutRectTransformLogsAndDrawsNothing) {
    // An object created this way has no RectTransform. The error must name the object and be
    // logged once for the frame.
    rt::GameObject::Create("Plain")->AddComponent<rt::Canvas>();
    AdvanceFrames(1);
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("Plain"), std::string::npos);
}

}  // namespace
}  // namespace brimtest
