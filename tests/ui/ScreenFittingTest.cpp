/*
 * Runs the components that adapt to the window against a table of screen shapes and checks camera
 * size, panel anchors and the notch picture. The screen and its safe area are set before the
 * objects are built, since the panel is fitted as its component is added. The camera needs two
 * frames to settle and the notch picture one. Further tests turn the screen after start-up, leave
 * out the parts the components need, and move an outline piece without turning it.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/GameObject.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/ui/RectTransform.h"
#include "support/HeadlessFixture.h"
#include "ui/DynamicScreen.h"
#include "ui/NotchSample.h"
#include "ui/Outline.h"
#include "ui/SafeAreaUpdater.h"

namespace {

using namespace Brimlet;

class ScreenFittingTest : public brimtest::HeadlessFixture {
protected:
    void SetScreenWithSafeArea(int w, int h, rt::Rect safe) {
        rt::ScreenMetrics metrics;
        metrics.width = w;
        metrics.height = h;
        metrics.safeArea = safe;
        engine().graphics().SetScreen(metrics);
    }
};

struct Shape {
    const char* name;
    int width, height;
    rt::Rect safeArea;  // width 0: the whole screen
    float cameraSize;   // with PIXELS_TO_UNITS 2
    // Fractions of the screen covered by the safe area. In "tall with notch" it spans y 50 to 1900
    // of 2000, so the anchors are 50 / 2000 = 0.025 and 1900 / 2000 = 0.95.
    rt::Vec2 anchorMin, anchorMax;
    // A square screen counts as landscape: only a height greater than the width selects the
    // portrait picture.
    bool portrait;
};

// Screens narrower than 16:9 follow (1920 / width) * (height / 1080) * 540, so 1440x1080 gives
// 1.333 * 1 * 540 = 720 and this row about 1706.67. From 16:9 upwards the size stays at 1080 / 2 /
// 2 = 270, however wide the screen is.
constexpr float kTall = (1920.0f / 1080.0f) * (1920.0f / 1080.0f) * 540.0f;
const Shape kShapes[] = {
    {"tall", 1080, 1920, {}, kTall, {0, 0}, {1, 1}, true},
    {"16:9", 1920, 1080, {}, 270, {0, 0}, {1, 1}, false},
    {"4:3", 1440, 1080, {}, 720, {0, 0}, {1, 1}, false},
    {"wide", 2400, 1080, {}, 270, {0, 0}, {1, 1}, false},
    {"square", 1000, 1000, {}, 960, {0, 0}, {1, 1}, false},
    // A notch of 100 pixels at the top and a bar of 50 at the bottom.
    {"tall with notch", 1000, 2000, {0, 50, 1000, 1850}, (1920.0f / 1000.0f) * (2000.0f / 1080.0f) * 540.0f,
     {0, 0.025f}, {1, 0.95f}, true},
    // A smaller safe area of the screen's own shape covers it: the panel stays stretched.
    {"inset, same shape", 1000, 2000, {50, 100, 900, 1800}, (1920.0f / 1000.0f) * (2000.0f / 1080.0f) * 540.0f,
     {0, 0}, {1, 1}, true},
    {"wide with notch", 2400, 1080, {120, 0, 2160, 1080}, 270, {0.05f, 0}, {0.95f, 1}, false},
};

TEST_F(ScreenFittingTest, CameraSafeAreaAndPictureFollowTheWindowShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        SetScreenWithSafeArea(s.width, s.height,
                              s.safeArea.width > 0 ? s.safeArea
                                                   : rt::Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});

        rt::GameObject* cameraObject = rt::GameObject::Create(std::string("Camera ") + s.name);
        auto* camera = cameraObject->AddComponent<rt::Camera>();
        auto* fit = cameraObject->AddComponent<DynamicScreen>();
        fit->PIXELS_TO_UNITS = 2;
        // The first frame sets the size and leaves the camera off, and the second switches it on,
        // so both states have to be checked one frame apart.
        AdvanceFrames(1);
        EXPECT_NEAR(camera->orthographicSize, s.cameraSize, 1e-2);
        EXPECT_FALSE(camera->enabled());  // off while it is sized
        AdvanceFrames(1);
        EXPECT_TRUE(camera->enabled());

        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        rt::RectTransform* panel = rt::RectTransform::Create("Panel", canvas);
        // A size other than zero, so that the zero offsets expected below show that fitting
        // cleared them.
        panel->SetSizeDelta({100, 100});
        panel->gameObject()->AddComponent<SafeAreaUpdater>();
        EXPECT_NEAR(panel->anchorMin().x, s.anchorMin.x, 1e-5);
        EXPECT_NEAR(panel->anchorMin().y, s.anchorMin.y, 1e-5);
        EXPECT_NEAR(panel->anchorMax().x, s.anchorMax.x, 1e-5);
        EXPECT_NEAR(panel->anchorMax().y, s.anchorMax.y, 1e-5);
        EXPECT_EQ(panel->offsetMin(), (rt::Vec2{0, 0}));
        EXPECT_EQ(panel->offsetMax(), (rt::Vec2{0, 0}));

        rt::RectTransform* notch = rt::RectTransform::Create("Notch", canvas);
        rt::GameObject* portrait = rt::GameObject::Create("Portrait", notch);
        rt::GameObject* landscape = rt::GameObject::Create("Landscape", notch);
        auto* sample = notch->gameObject()->AddComponent<NotchSample>();
        sample->imgPortrait = portrait;
        sample->imgLandscape = landscape;
        AdvanceFrames(1);
        EXPECT_EQ(portrait->activeSelf(), s.portrait);
        EXPECT_EQ(landscape->activeSelf(), !s.portrait);

        // The panel is fitted only once, so the next shape needs new objects rather than these
        // with a changed screen.
        rt::Destroy(cameraObject);
        rt::Destroy(canvas->gameObject());
        AdvanceFrames(1);
    }
    EXPECT_TRUE(problems().empty());
}

TEST_F(ScreenFittingTest, NotchPictureTurnsWithTheScreenButThePanelIsFittedOnce) {
    SetScreenWithSafeArea(1000, 2000, {0, 50, 1000, 1850});
    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
    rt::RectTransform* panel = rt::RectTransform::Create("Panel", canvas);
    panel->gameObject()->AddComponent<SafeAreaUpdater>();
    auto* sample = rt::RectTransform::Create("Notch", canvas)->gameObject()->AddComponent<NotchSample>();
    // Only the landscape picture is assigned; the component has to run with the portrait one left
    // unset.
    sample->imgLandscape = rt::GameObject::Create("Landscape", sample->transform());
    AdvanceFrames(1);
    EXPECT_FALSE(sample->imgLandscape->activeSelf());

    // Turning the screen swaps the picture within a frame, while the panel keeps the anchor worked
    // out from the first screen, 50 / 2000.
    SetScreen(2000, 1000);
    AdvanceFrames(1);
    EXPECT_TRUE(sample->imgLandscape->activeSelf());
    EXPECT_NEAR(panel->anchorMin().y, 0.025f, 1e-5);  // not refitted
}

TEST_F(ScreenFittingTest, MissingCameraOrLayoutRectangleIsLoggedNotFatal) {
    // The object has neither a camera nor a layout rectangle. Two entries are expected in total
    // over both additions, the direct call and two frames, so a message repeated per frame would
    // break the count.
    rt::GameObject* plain = rt::GameObject::Create("Plain");
    plain->AddComponent<DynamicScreen>();
    plain->AddComponent<SafeAreaUpdater>()->UpdateSafeArea(100, 100, {0, 0, 10, 50}, true);
    AdvanceFrames(2);
    EXPECT_EQ(problems().size(), 2u);
}

TEST_F(ScreenFittingTest, OutlinePieceKeepsItsTurnWhenOnlyMoved) {
    rt::GameObject* piece = rt::GameObject::Create("Outline");
    piece->AddComponent<rt::SpriteRenderer>();
    auto* outline = piece->AddComponent<Outline>();
    auto corner = std::make_shared<rt::Sprite>();
    auto edge = std::make_shared<rt::Sprite>();
    const rt::Quat turn = rt::Quat::Euler({0, 0, 90});
    outline->SetOutline(corner, {1, 2, 0}, turn);
    EXPECT_EQ(outline->sprite->sprite, corner);
    // Without the third argument only the sprite and the position change, and the turn from the
    // first call has to remain.
    outline->SetOutline(edge, {3, 4, 0});
    EXPECT_EQ(outline->sprite->sprite, edge);
    EXPECT_EQ(piece->transform()->localPosition(), (rt::Vec3{3, 4, 0}));
    // The angle goes through a quaternion and back, so it is compared with a tolerance, unlike the
    // position, which is stored as given.
    EXPECT_NEAR(piece->transform()->localEulerAngles().z, 90.0f, 1e-3);
}

}  // namespace
