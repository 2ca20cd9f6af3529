// The shipped house of episode 1 as each launch shows it, after each of its tasks in turn: the
// chosen option of a done task, the state before an open change or removal, nothing of an add
// task not yet done; what shows is seen, its pieces drawn with meshes that have a size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "episode/StructureTask.h"
#include "lobby/LobbyFixture.h"
#include "runtime/render3d/MeshRenderer.h"
#include "tables/Table_episode_prop.h"
#include "tables/Table_episode_special_prop.h"

namespace {

using namespace Brimlet;
using Names = std::vector<std::string>;

class HouseTaskStateTest : public brimtest::LobbyFixture {
protected:
    void BeforeLobbyScene() override {
        const std::string name = StructureEpisode::GetEpisodeToString(1);
        std::ifstream in(std::filesystem::path(BRIM_BUILT_CONTENT_DIR) / "houses" / (name + ".json"), std::ios::binary);
        engine().assets().RegisterText("houses/" + name + ".json", {std::istreambuf_iterator<char>(in), {}});
    }
    // The house loaded again, as at a launch.
    StructureEpisode* Relaunch() {
        lobby().ForceReleaseCurrentEpisode();
        AdvanceFrames(1);
        EXPECT_TRUE(Loads(1));
        return lobby().currentEpisode();
    }
    // The option objects of the task that are active; "(hidden)" for a hidden task, "(none)" for
    // one the house has not spawned. Every active option must be seen.
    static Names Shown(const StructureEpisode& house, const std::string& id) {
        const StructureTask* task = house.GetStructureTask(id);
        if (!task) return {"(none)"};
        if (!task->gameObject()->activeInHierarchy()) return {"(hidden)"};
        Names out;
        for (rt::Transform* option : task->transTask->children()) {
            if (!option->gameObject()->activeSelf()) continue;
            out.push_back(option->gameObject()->name());
            EXPECT_GT(option->childCount(), 0) << id << " option " << out.back();
            for (rt::Transform* piece : option->children()) {
                const rt::MeshRenderer* renderer = piece->gameObject()->GetComponent<rt::MeshRenderer>();
                EXPECT_NE(renderer, nullptr) << id;
                if (!renderer) continue;
                EXPECT_TRUE(piece->gameObject()->activeInHierarchy()) << id << " " << piece->gameObject()->name();
                const rt::Vec3 size = renderer->bounds().size();
                EXPECT_TRUE(size.x > 0 && size.y > 0 && size.z > 0) << id << " " << piece->gameObject()->name();
            }
        }
        return out;
    }
};

TEST_F(HouseTaskStateTest, EachLaunchShowsTheChosenOptionsTheOpenBeforeStatesAndNoUndoneAdditions) {
    UserData& user = UserData::Instance();
    TableManager& tables = *TableManager::Instance();
    // The tasks in the order the list offers them, each done with its last option, and the
    // special prop at the end on the second of its two places.
    std::vector<DoneTask> done;
    for (const Table_episode_propRow* row : tables.Getepisode_prop()->GetEpisodeRowList(1)) done.emplace_back(row->id, row->slot_type);
    done.emplace_back("sp_001_01", 2);
    struct Step {
        const char* after;  ///< the task just done
        Names fence, sofa, rug, lamp, boxes, door, shell;
    };
    const Step steps[] = {
        {"nothing", {"-1"}, {"-1"}, {"-1"}, {"(none)"}, {"(none)"}, {"-1"}, {"(none)"}},
        {"001_01", {"(hidden)"}, {"-1"}, {"-1"}, {"(none)"}, {"(none)"}, {"-1"}, {"(none)"}},
        {"001_02", {"(hidden)"}, {"1"}, {"-1"}, {"(none)"}, {"(none)"}, {"-1"}, {"(none)"}},
        {"001_03", {"(hidden)"}, {"1"}, {"1"}, {"(none)"}, {"(none)"}, {"-1"}, {"(none)"}},
        {"001_04", {"(hidden)"}, {"1"}, {"1"}, {"1"}, {"(none)"}, {"-1"}, {"(none)"}},
        {"001_05", {"(hidden)"}, {"1"}, {"1"}, {"1"}, {"1"}, {"-1"}, {"(none)"}},
        {"001_06", {"(hidden)"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}, {"(none)"}},
        {"sp_001_01", {"(hidden)"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}, {"2"}},
    };
    ASSERT_EQ(std::size(steps), done.size() + 1);
    for (size_t k = 0; k < std::size(steps); ++k) {
        const Step& step = steps[k];
        SCOPED_TRACE(std::string("after ") + step.after);
        if (k > 0) user.GetTaskData(done[k - 1].id).SetDoneTask(1, done[k - 1]);
        StructureEpisode* house = Relaunch();
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(Shown(*house, "001_01"), step.fence);
        EXPECT_EQ(Shown(*house, "001_02"), step.sofa);
        EXPECT_EQ(Shown(*house, "001_03"), step.rug);
        EXPECT_EQ(Shown(*house, "001_04"), step.lamp);
        EXPECT_EQ(Shown(*house, "001_05"), step.boxes);
        EXPECT_EQ(Shown(*house, "001_06"), step.door);
        EXPECT_EQ(Shown(*house, "sp_001_01"), step.shell);
    }
    // The fixture has no sprites; the house and its task objects build without a word.
    for (const std::string& p : problems())
        EXPECT_TRUE(p.find("house") == std::string::npos && p.find("Task_") == std::string::npos && p.find("has no task") == std::string::npos) << p;
}

}  // namespace
