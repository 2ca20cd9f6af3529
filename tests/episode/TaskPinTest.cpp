/*
 * Checks where an episode's task pins land on the canvas for given world points. The fixture
 * builds a lobby and episode 1, aims the episode camera along +z from the origin and runs one
 * frame before a test starts. Each test then calls AddPin and reads the outcome back through
 * GetPin, installedPinIds or the pin's local position.
 */
#include "episode/TaskInstalledPinContainer.h"

#include <gtest/gtest.h>

#include "EpisodeFixture.h"
#include "runtime/render3d/CameraMath.h"
#include "shop/TopGoodsUI.h"

namespace {

using Brimlet::TaskInstalledPin;
using Brimlet::TaskInstalledPinContainer;

class TaskPinTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        SetScreen(540, 960);
        MakeLobby();
        episode = MakeEpisode(1);
        // From the origin looking at (0, 0, 10), a world point with z = 10 lies straight ahead, so
        // a large x or y pushes the projected pin past one chosen edge.
        rt::Transform* camera = episode->episodeCamera->transform();
        camera->SetPosition({0, 0, 0});
        rt::LookAt(*camera, {0, 0, 10});
        pins = episode->pinContainer.Get();
        AdvanceFrames(1);
    }
    rt::Rect Area() const { return static_cast<rt::RectTransform*>(pins->transform())->rect(); }
    static rt::Vec3 At(const TaskInstalledPin& pin) { return pin.transform()->localPosition(); }
    Brimlet::StructureEpisode* episode = nullptr;
    TaskInstalledPinContainer* pins = nullptr;
};

TEST_F(TaskPinTest, APinStaysInsideTheCanvasAndOffTheLobbysButtons) {
    pins->AddPin("sp_001_01", {0, 0, 10});
    TaskInstalledPin* pin = pins->GetPin("sp_001_01");
    ASSERT_NE(pin, nullptr);
    const float w = 140, h = 140;
    const rt::Rect area = Area();
    struct Case {
        rt::Vec3 world;
        bool clampX;
        float x;
        bool clampY;
        float y;
    };
    // The goods bar's place, in the pins' canvas.
    const float top = pins->transform()->InverseTransformPoint({0, Brimlet::TopGoodsUI::positionY(), 0}).y - h;
    // The position is the pin's centre, so half its size, 70, is kept inside each side edge. The
    // right side keeps another 160 free, giving xMax - 230, and the bottom another 140, giving
    // area.y + 210. An axis whose flag is false is not compared.
    const Case cases[] = {
        {{-1000, 0, 10}, true, area.x + w / 2, false, 0},
        {{1000, 0, 10}, true, area.xMax() - w / 2 - 160, false, 0},
        {{0, -1000, 10}, false, 0, true, area.y + h / 2 + 140},
        {{0, 1000, 10}, false, 0, true, top},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << " " << c.world.y);
        // Adding an id that is already installed moves its pin, which is why the pointer fetched
        // before the loop can be reused here.
        pins->AddPin("sp_001_01", c.world);
        if (c.clampX) {
            EXPECT_FLOAT_EQ(At(*pin).x, c.x);
        }
        if (c.clampY) {
            EXPECT_FLOAT_EQ(At(*pin).y, c.y);
        }
        EXPECT_FLOAT_EQ(At(*pin).z, 0);
    }
    EXPECT_EQ(pins->installedPinIds(), std::vector<std::string>{"sp_001_01"}) << "a moved pin is the same pin";
}

TEST_F(TaskPinTest, AOneOptionTaskGetsNoPin) {
    pins->AddPin("001_02", {0, 0, 10});
    EXPECT_EQ(pins->GetPin("001_02"), nullptr);
    EXPECT_TRUE(pins->installedPinIds().empty());
}

TEST_F(TaskPinTest, PinsArePlacedAgainWhenTheWindowChangesSize) {
    // The point is off the camera's axis on purpose: one on the axis would project to the centre
    // at either window size, and the x comparison could show no change.
    pins->AddPin("sp_001_01", {0.5f, 0.5f, 10});
    TaskInstalledPin* pin = pins->GetPin("sp_001_01");
    ASSERT_NE(pin, nullptr);
    const rt::Vec3 before = At(*pin);
    SetScreen(1080, 1080);  // another shape: the canvas's units stand for other points of the house
    AdvanceFrames(2);
    EXPECT_NE(At(*pin).x, before.x);
}

}  // namespace
