/*
 * Moves an episode's camera towards a task and back, and checks where it ends, where it looks and
 * when the end callback runs. Execute turns and moves the camera over 0.7 s, or ends within the
 * call when the walk cannot run; ExecuteRewind takes it back to a given pose. The tests share one
 * camera and one walking component, so a test with several cases relies on the camera standing at
 * its start before each of them.
 */
#include "episode/StructureCameraWalking.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EpisodeFixture.h"
#include "runtime/render3d/CameraMath.h"

namespace {

using Brimlet::StructureCameraWalking;
using Type = Brimlet::StructureCameraWalking::E_Type;

class CameraWalkTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        // The lobby comes first, because MakeEpisode hands the house over only to a lobby that
        // already exists.
        MakeLobby();
        episode = MakeEpisode(1);
        camera = episode->episodeCamera->transform();
        camera->SetPosition({0, 3, 0});
        walking = rt::GameObject::Create("Walk")->AddComponent<StructureCameraWalking>();
    }
    static void ExpectNear(rt::Vec3 a, rt::Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
    Brimlet::StructureEpisode* episode = nullptr;
    rt::Transform* camera = nullptr;
    StructureCameraWalking* walking = nullptr;
};

TEST_F(CameraWalkTest, TheCameraApproachesToFourUnitsKeepingItsHeight) {
    struct Case {
        rt::Vec3 task;
        rt::Vec3 arrived;
    };
    // In the third case the distance is sqrt(16 + 48) = 8, so stopping at 4 halves the way: z goes
    // from 6.928 to 3.464. The height stays 3, so the camera ends about 5.3 from the task, not 4.
    const Case cases[] = {
        {{0, 3, 3}, {0, 3, 0}},  // near: not approached, only turned to
        {{0, 3, 8}, {0, 3, 4}},  // straight ahead at the camera's height
        {{0, -1, 6.928203f}, {0, 3, 3.464102f}},  // 8 away and 4 lower: the horizontal offset halves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.task.y << " " << c.task.z);
        camera->SetPosition({0, 3, 0});
        camera->SetRotation({});
        int ends = 0;
        walking->Execute(c.task, [&ends] { ++ends; });
        Advance(0.6);
        EXPECT_EQ(ends, 0) << "the turn takes 0.7 s";
        Advance(0.2);
        EXPECT_EQ(ends, 1);
        ExpectNear(camera->position(), c.arrived);
        const rt::Vec3 forward = camera->TransformDirection({0, 0, 1});
        // The expected view runs from the place of arrival, not from the start.
        rt::Vec3 look = c.task - c.arrived;
        const float length = std::sqrt(look.x * look.x + look.y * look.y + look.z * look.z);
        ExpectNear(forward, look / length);
    }
}

TEST_F(CameraWalkTest, WalksThatCannotRunEndAtOnce) {
    struct Case {
        Type type;
        rt::Vec3 task;
        Type after;
    };
    const Case cases[] = {
        {Type::NONE, {0, 3, 8}, Type::NONE},
        {Type::MANUALLY, {0, 3, 8}, Type::NONE},  // no marker child: never walks again
        {static_cast<Type>(7), {0, 3, 8}, static_cast<Type>(7)},
        {Type::AUTOMATICALLY, {0, 3, 0}, Type::AUTOMATICALLY},  // the task is where the camera stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        walking->eType = c.type;
        int ends = 0;
        walking->Execute(c.task, [&ends] { ++ends; });
        // No frame has passed yet, so the callback must have run inside Execute. The check after
        // the next second shows that it does not run again.
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(walking->eType, c.after);
        ExpectNear(camera->position(), {0, 3, 0});
        Advance(1);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(CameraWalkTest, TheWalkBackReturnsToTheStartPose) {
    // The pose is read before the walk, which changes both parts of it.
    const rt::Vec3 start = camera->position();
    const rt::Quat rotation = camera->rotation();
    // A walk may be started without an end callback.
    walking->Execute({0, 3, 8}, nullptr);
    Advance(1);
    int ends = 0;
    walking->ExecuteRewind(start, rotation, [&ends] { ++ends; });
    Advance(0.6);
    EXPECT_EQ(ends, 0);
    Advance(0.2);
    EXPECT_EQ(ends, 1);
    ExpectNear(camera->position(), start);
}

}  // namespace
