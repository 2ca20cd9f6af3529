// The houses of the shipped episodes, from the house files the content tools write.
#include "lobby/EpisodeHouse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "episode/StructureEpisode.h"
#include "episode/StructureTask.h"
#include "lobby/HouseTask.h"
#include "lobby/LobbyFixture.h"
#include "runtime/GameObject.h"
#include "runtime/render/Camera.h"
#include "runtime/render3d/MeshRenderer.h"
#include "support/HeadlessFixture.h"

namespace {

using namespace Brimlet;

class EpisodeHouseTest : public brimtest::HeadlessFixture {};

// Builds each shipped house from its file, then looks up a template for each task the file lists.
// The test registers no template itself, so they must be in the asset store once the house has
// been built.
TEST_F(EpisodeHouseTest, TheShippedHousesAreRoomsWithPropsSeenByTheirOwnCamera) {
    for (int episode = 1; episode <= kContentHouseEpisodes; ++episode) {
        const std::string name = StructureEpisode::GetEpisodeToString(episode);
        SCOPED_TRACE(name);
        std::ifstream file(std::string(BRIM_BUILT_CONTENT_DIR) + "/houses/" + name + ".json");
        // Stops here when the content has not been built, since there would be no text to build a
        // house from.
        ASSERT_TRUE(file) << "built by the content tools";
        std::stringstream text;
        text << file.rdbuf();
        rt::GameObject* house = BuildEpisodeHouse(name, text.str(), nullptr);
        ASSERT_NE(house, nullptr);
        EXPECT_NE(house->GetComponent<StructureEpisode>(), nullptr);
        EXPECT_NE(house->GetComponentInChildren<rt::Camera>(), nullptr);
        EXPECT_GE(house->transform()->Find("Interior/Props")->childCount(), 4) << "a furnished room";
        EXPECT_GT(house->GetComponentsInChildren<rt::MeshRenderer>().size(), 5u);
        // Each task of the house file is a template: an option root whose children are named by
        // their numbers and made of pieces with meshes, and a pin marker.
        const nlohmann::json tasks = nlohmann::json::parse(text.str())["tasks"];
        EXPECT_GE(tasks.size(), 4u);
        for (const nlohmann::json& t : tasks) {
            const std::string id = t["id"];
            SCOPED_TRACE(id);
            const std::string template_ = HouseTaskTemplateName(id);
            // An ordinary id is kept whole, so 001_01 gives Task_001_01; a special one loses its
            // first three characters before sp_Task_ goes in front.
            EXPECT_EQ(template_, StructureTask::IsSpecialTask(id) ? "sp_Task_" + id.substr(3) : "Task_" + id);
            ASSERT_TRUE(engine().assets().HasTemplate(template_));
            rt::GameObject* go = engine().assets().Instantiate(template_);
            // A failed Instantiate gives a null task here, so the assertion below stops the test
            // before anything is dereferenced.
            StructureTask* task = go ? go->GetComponent<StructureTask>() : nullptr;
            ASSERT_TRUE(task && task->transTask);
            EXPECT_EQ(task->transTask->childCount(), static_cast<int>(t["options"].size()));
            for (rt::Transform* option : task->transTask->children()) {
                const std::string& number = option->gameObject()->name();
                // An option is named -1 or a single digit from 1 to 4; 0 or 10 would fail.
                EXPECT_TRUE(number == "-1" || (number.size() == 1 && number[0] >= '1' && number[0] <= '4')) << number;
                EXPECT_GT(option->childCount(), 0) << number;
                for (rt::Transform* piece : option->children()) EXPECT_NE(piece->gameObject()->GetComponent<rt::MeshRenderer>(), nullptr);
            }
            EXPECT_NE(go->transform()->Find("Pin"), nullptr);
            rt::Destroy(go);
        }
    }
    // Looked at once after the loop, so a problem logged for any of the houses fails the test.
    EXPECT_TRUE(problems().empty());
}

TEST_F(EpisodeHouseTest, ABrokenDescriptionIsLoggedAndBuildsNothing) {
    const std::string good = brimtest::SmallHouse("Episode001");
    // The unbroken text must build first, or the refusals below could have another cause than the
    // broken part.
    ASSERT_NE(BuildEpisodeHouse("Episode001", good, nullptr), nullptr);
    const auto without = [&good](const std::string& part, const std::string& instead) {
        std::string s = good;
        // Replaces the first match. The part must occur in the good text letter for letter:
        // otherwise find returns npos and replace throws std::out_of_range, so a change to
        // SmallHouse can require a change here.
        s.replace(s.find(part), part.size(), instead);
        return s;
    };
    // After the empty text and the wrong top-level type, each entry departs from the good house in
    // one place: another version, a value out of range (fov 500, height -4, floor colour 7 instead
    // of 0.7), a string where a number belongs, or a missing key. The last two slip a faulty task
    // list in before the props.
    const std::string broken[] = {
        "",
        "[1,2,3]",
        without(R"("version":1)", R"("version":2)"),
        without(R"("fov":50)", R"("fov":500)"),
        without(R"("size":[8,4,7])", R"("size":[8,-4,7])"),
        without(R"("floor":[0.7,0.5,0.3])", R"("floor":[7,0.5,0.3])"),
        without(R"("at":[0,0.25,2])", R"("at":[0,"up",2])"),
        without(R"("name":"sofa",)", ""),
        without(R"("camera":{"position":[0,3,-7],)", R"("camera":{)"),
        // A task whose option is numbered past the four options, and one without its pin.
        without(R"("props":[)", R"("tasks":[{"id":"001_01","pin":[0,1,0],"options":[{"number":7,"parts":[{"size":[1,1,1],"at":[0,0,0],"color":[1,1,1]}]}]}],"props":[)"),
        without(R"("props":[)", R"("tasks":[{"id":"001_01","options":[{"number":1,"parts":[{"size":[1,1,1],"at":[0,0,0],"color":[1,1,1]}]}]}],"props":[)"),
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        // Problems add up over the loop, so each text is judged by the growth during its own
        // build, not by the total.
        const size_t before = problems().size();
        EXPECT_EQ(BuildEpisodeHouse("Episode001", text, nullptr), nullptr);
        EXPECT_GT(problems().size(), before);
    }
}

}  // namespace
