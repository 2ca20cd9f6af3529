/*
 * Checks the effects shown over tasks: removal puffs, install sparkles and the animated cleaning
 * tools. SetUp puts the episode's camera at the origin and moves the effect registry under a
 * canvas of its own, so that a point in the house has a predictable side on the screen. Each test
 * asks the registry for effects, looks for them among its active children, and advances time to
 * just before and just after they should vanish. Finished effects stay as hidden children, ready
 * to be used again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EpisodeFixture.h"
#include "ui/CleaningSetType.h"
#include "runtime/animation/Animator.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/CameraMath.h"
#include "support/DevelopmentLog.h"
#include "ui/CommonEffect.h"
#include "ui/EffectManager.h"

namespace {

using Brimlet::CleaningSetType;
using Brimlet::CommonEffect;
using Type = Brimlet::CleaningSetType::E_Type;

// The house camera at the origin looks down +z, so a point's x in the house gives its side of
// the effect canvas.
class TaskEffectTest : public brimtest::EpisodeFixture {
protected:
    void SetUp() override {
        EpisodeFixture::SetUp();
        SetScreen(540, 960);
        MakeLobby();
        Brimlet::StructureEpisode* episode = MakeEpisode(1);
        rt::Transform* camera = episode->episodeCamera->transform();
        camera->SetPosition({0, 0, 0});
        rt::LookAt(*camera, {0, 0, 10});
        common = Brimlet::EffectManager::Instance()->common();
        ASSERT_NE(common, nullptr);
        // The registry's rectangle over the whole screen, its centre at x 0.
        rt::RectTransform* canvas = rt::RectTransform::Create("EffectCanvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        // Passing false keeps the registry's local values instead of its world position, so it
        // lines up with the new canvas.
        common->transform()->SetParent(canvas, false);
        AdvanceFrames(1);
    }
    /// The shown effects of kind T under the registry.
    template <class T>
    std::vector<T*> Shown() const {
        // Finished effects remain as inactive children, hence the test of activeSelf. GetComponent
        // also matches derived kinds, and the result follows the order of the children.
        std::vector<T*> shown;
        for (rt::Transform* child : common->transform()->children())
            if (T* e = child->gameObject()->GetComponent<T>(); e && child->gameObject()->activeSelf()) shown.push_back(e);
        return shown;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& p : problems())
            if (p.find(text) != std::string::npos) return true;
        return false;
    }
    CommonEffect* common = nullptr;
};

TEST_F(TaskEffectTest, PuffsAndSparklesShowAtOnceOverTheirPointsForASecond) {
    common->RemoveTask({-2, 0, 10});
    common->RemoveTask({2, 0, 10});
    common->InstallTask({0, 1, 10});
    auto puffs = Shown<Brimlet::EffectRemoveTask>();  // the sparkle is a puff too
    // The order is that of the calls: left, right, then the raised sparkle. The signs of the local
    // positions show that each point was projected onto its own side of the canvas.
    ASSERT_EQ(puffs.size(), 3u);
    EXPECT_LT(puffs[0]->transform()->localPosition().x, -1);
    EXPECT_GT(puffs[1]->transform()->localPosition().x, 1);
    EXPECT_GT(puffs[2]->transform()->localPosition().y, 1);
    EXPECT_NE(dynamic_cast<Brimlet::EffectInstallTask*>(puffs[2]), nullptr);

    // The two checks, at 0.95 and 1.05 s, bracket the one-second life.
    Advance(0.95);
    EXPECT_EQ(Shown<Brimlet::EffectRemoveTask>().size(), 3u);
    Advance(0.1);
    EXPECT_TRUE(Shown<Brimlet::EffectRemoveTask>().empty());

    // A freed instance is handed out again and gets its full second.
    common->RemoveTask({-2, 0, 10});
    ASSERT_EQ(Shown<Brimlet::EffectRemoveTask>().size(), 1u);
    // The same pointer proves the reuse: the old list still holds the hidden object, and the new
    // puff is that very one.
    EXPECT_EQ(Shown<Brimlet::EffectRemoveTask>()[0], puffs[0]);
    Advance(0.95);
    EXPECT_EQ(Shown<Brimlet::EffectRemoveTask>().size(), 1u);
    Advance(0.1);
    EXPECT_TRUE(Shown<Brimlet::EffectRemoveTask>().empty());
}

TEST_F(TaskEffectTest, TheWorldSparkleStandsAtTheWorldPoint) {
    common->InstallTaskToWorld({3, 4, 5});
    auto sparkles = Shown<Brimlet::EffectInstallTask>();
    ASSERT_EQ(sparkles.size(), 1u);
    // World position, not the local one used for the canvas effects: this sparkle is placed in the
    // house without projection.
    const rt::Vec3 at = sparkles[0]->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 4);
    EXPECT_FLOAT_EQ(at.z, 5);
    Advance(1.05);
    EXPECT_TRUE(Shown<Brimlet::EffectInstallTask>().empty());
}

// A tool right of the centre keeps scale 1, and one at the centre or left of it is mirrored to -1.
// Each case waits until its tool has hidden, so the next one again finds exactly one.
TEST_F(TaskEffectTest, ACleaningToolPlaysItsStateFacingInwardsAndHidesAtItsEnd) {
    struct Case {
        Type type;
        float houseX;
        const char* state;
        float scaleX;
    };
    const Case cases[] = {
        {Type::BROOM, 2, "FX_PropCleaningSet_Broom", 1},
        {Type::DUSTER, -2, "FX_PropCleaningSet_Dusters", -1},
        {Type::HAMMER, 0, "FX_PropCleaningSet_Hammer", -1},  // x exactly 0 is mirrored too
        {Type::SPONGE, 2, "FX_PropCleaningSet_Sponge", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        common->CleaningSet({c.houseX, 0, 10}, static_cast<int>(c.type));
        auto tools = Shown<Brimlet::EffectCleaningSet>();
        ASSERT_EQ(tools.size(), 1u);
        ASSERT_TRUE(tools[0]->_aniCleaning);
        // The animator's state is read one frame after the call, once it has had an update.
        AdvanceFrames(1);
        EXPECT_EQ(tools[0]->_aniCleaning->GetCurrentState().name, c.state);
        EXPECT_FLOAT_EQ(tools[0]->transform()->localScale().x, c.scaleX);
        if (c.houseX == 0) {
            EXPECT_FLOAT_EQ(tools[0]->transform()->localPosition().x, 0);
        }
        // The checks fall about 0.1 s before and 0.1 s after the end of the state.
        Advance(Brimlet::EffectCleaningSet::kStateSeconds - 0.1);
        EXPECT_EQ(Shown<Brimlet::EffectCleaningSet>().size(), 1u);
        Advance(0.2);
        EXPECT_TRUE(Shown<Brimlet::EffectCleaningSet>().empty());
    }
    EXPECT_FALSE(Logged("cleaning set"));
}

TEST_F(TaskEffectTest, AnUnknownCleaningKindIsLoggedAndHidesAtOnce) {
    common->CleaningSet({2, 0, 10}, 7);
    EXPECT_TRUE(Shown<Brimlet::EffectCleaningSet>().empty());
    // Comparing with the constant covers both builds: the message must appear where the
    // development log is on and must be absent where it is off.
    EXPECT_EQ(Logged("cleaning set of kind 7"), brimtest::kDevelopmentLog);
}

}  // namespace
