// House recipes: rooms with their props and task objects, and the mistakes named with their place.
#include "HouseData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using namespace contentgen;

const std::string kHouse = R"(house Episode001 background=#ffffff
camera at=0,3,-7 target=0,1,1
room size=8,4,7 floor=#804020 wall=#ffeedd
prop sofa
box size=2,0.5,1 at=0,0.25,2 color=#3040a0
box size=2,0.7,0.3 at=0,0.6,2.4 color=#203080
)";

// Checks the way from recipe text through ParseRecipe and BuildHouses to the JSON text of a house,
// which is parsed again here so that values are compared and not formatting.
TEST(HouseDataTest, AHouseBecomesItsFileWithTheRoomAndEachPropsBoxes) {
    const std::vector<HouseFile> houses = BuildHouses(ParseRecipe(kHouse, "h.house"));
    ASSERT_EQ(houses.size(), 1u);
    EXPECT_EQ(houses[0].name, "Episode001");
    EXPECT_EQ(houses[0].where, "h.house:1");
    const nlohmann::json j = nlohmann::json::parse(houses[0].json);
    EXPECT_EQ(j["version"], 1);
    EXPECT_EQ(j["room"]["size"][1], 4);
    // The two hex digits of a channel become a fraction of 255: the red of #804020 is 0x80 = 128,
    // so 128/255, about 0.502.
    EXPECT_DOUBLE_EQ(j["room"]["floor"][0].get<double>(), 128.0 / 255.0);
    // The camera statement of kHouse gives no field of view, so this value is filled in by the
    // build.
    EXPECT_EQ(j["camera"]["fov"], 50) << "the default field of view";
    ASSERT_EQ(j["props"].size(), 1u);
    EXPECT_EQ(j["props"][0]["name"], "sofa");
    // A box belongs to the prop opened before it, so the two boxes after 'prop sofa' are its
    // parts.
    EXPECT_EQ(j["props"][0]["parts"].size(), 2u);
}

TEST(HouseDataTest, ATaskKeepsItsOptionsWithTheirBoxesCleaningAndAPinAboveThem) {
    const std::vector<HouseFile> houses = BuildHouses(ParseRecipe(kHouse +
                                                                      "task 001_02\n"
                                                                      "option -1 clean=sponge\n"
                                                                      "box size=2,1,1 at=0,0.5,2 color=#808080\n"
                                                                      "option 1\n"
                                                                      "box size=1,2,1 at=1,1,2 color=#ff0000\n"
                                                                      "box size=1,1,1 at=-1,0.5,2 color=#00ff00\n"
                                                                      "task sp_001_01 pin=1,2,3\n"
                                                                      "option 1\n"
                                                                      "box size=1,1,1 at=0,0,0 color=#000000\n"
                                                                      "prop lamp\n"
                                                                      "box size=1,1,1 at=0,0,0 color=#000000\n",
                                                                  "h.house"));
    ASSERT_EQ(houses.size(), 1u);
    ASSERT_EQ(houses[0].tasks.size(), 2u);
    EXPECT_EQ(houses[0].tasks[0].id, "001_02");
    EXPECT_EQ(houses[0].tasks[0].where, "h.house:7");
    // Option numbers are kept in the order written and may be negative.
    EXPECT_EQ(houses[0].tasks[0].options, (std::vector<int>{-1, 1}));
    const nlohmann::json j = nlohmann::json::parse(houses[0].json);
    const nlohmann::json& task = j["tasks"][0];
    EXPECT_EQ(task["options"][0]["number"], -1);
    EXPECT_EQ(task["options"][0]["cleaning"], 3) << "a sponge";
    // Without 'clean=' the key is left out altogether, so a reader of the file has to treat its
    // absence as the dust puff.
    EXPECT_FALSE(task["options"][1].contains("cleaning")) << "a dust puff";
    EXPECT_EQ(task["options"][1]["parts"].size(), 2u);
    // Unplaced, the pin stands 0.3 above the middle of every option's boxes.
    EXPECT_FLOAT_EQ(task["pin"][0].get<float>(), 0.0f);
    // Positions are the centres of boxes: the tallest is 2 high and centred at y 1, so its top is
    // at 2, and 2 + 0.3 gives 2.3.
    EXPECT_FLOAT_EQ(task["pin"][1].get<float>(), 2.3f);
    // The three boxes are 1 deep and centred at z 2, so the middle is 2. Across x they span -1.5
    // to 1.5, which puts the pin at 0.
    EXPECT_FLOAT_EQ(task["pin"][2].get<float>(), 2.0f);
    // A pin given in the recipe is taken as written and nothing is added to its height.
    EXPECT_EQ(j["tasks"][1]["pin"], nlohmann::json::parse("[1,2,3]"));
    // A 'prop' statement ends the task before it, so the lamp joins the sofa in the house's list.
    EXPECT_EQ(j["props"].size(), 2u) << "the box after 'prop lamp' is the lamp's";
    EXPECT_EQ(j["props"][1]["parts"].size(), 1u);
}

TEST(HouseDataTest, MistakesAreReportedWithTheirLine) {
    struct Case {
        std::string text;
        // File and line without the colon that follows them in the message; the check below adds
        // it.
        std::string where;
    };
    const Case cases[] = {
        {"prop sofa\n", "h.house:1"},                                                  // outside a house
        {"house A background=#fff\n", "h.house:1"},                                    // not #rrggbb
        {"house A background=#ffffff\nroom size=8,4,7 floor=#000000 wall=#000000\n", "h.house:1"},  // no camera
        {kHouse + "box size=0,1,1 at=0,0,0 color=#000000\n", "h.house:7"},            // a zero size
        {kHouse + "prop lamp\n", "h.house:1"},                                         // a prop without boxes
        {kHouse + "window size=1,1,1\n", "h.house:7"},                                 // unknown statement
        {kHouse + "box size=1,1,1 at=0,0 color=#000000\n", "h.house:7"},              // two numbers for three
        {kHouse + "option 1\n", "h.house:7"},                                          // an option before any task
        {kHouse + "task 001_01\noption 0\n", "h.house:8"},                             // no option 0
        {kHouse + "task 001_01\noption 5\n", "h.house:8"},                             // four options at most
        {kHouse + "task 001_01\noption 1 clean=mop\n", "h.house:8"},                   // not a cleaning tool
        {kHouse + "task 001_01\noption 1\nbox size=1,1,1 at=0,0,0 color=#000000\noption 1\n", "h.house:10"},  // twice
        {kHouse + "task 001_01\noption 1\n", "h.house:7"},                             // an option without boxes
        {kHouse + "task 001_01\n", "h.house:7"},                                       // a task without options
        {kHouse + "task 001_01\nbox size=1,1,1 at=0,0,0 color=#000000\n", "h.house:8"},  // a box outside an option
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            BuildHouses(ParseRecipe(c.text, "h.house"));
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const RecipeError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.where + ":", 0), 0u) << e.what();
        }
    }
}

}  // namespace
