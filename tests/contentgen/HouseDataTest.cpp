// House recipes: rooms with their props, and the mistakes named with their place.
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

TEST(HouseDataTest, AHouseBecomesItsFileWithTheRoomAndEachPropsBoxes) {
    const std::vector<HouseFile> houses = BuildHouses(ParseRecipe(kHouse, "h.house"));
    ASSERT_EQ(houses.size(), 1u);
    EXPECT_EQ(houses[0].name, "Episode001");
    EXPECT_EQ(houses[0].where, "h.house:1");
    const nlohmann::json j = nlohmann::json::parse(houses[0].json);
    EXPECT_EQ(j["version"], 1);
    EXPECT_EQ(j["room"]["size"][1], 4);
    EXPECT_DOUBLE_EQ(j["room"]["floor"][0].get<double>(), 128.0 / 255.0);
    EXPECT_EQ(j["camera"]["fov"], 50) << "the default field of view";
    ASSERT_EQ(j["props"].size(), 1u);
    EXPECT_EQ(j["props"][0]["name"], "sofa");
    EXPECT_EQ(j["props"][0]["parts"].size(), 2u);
}

TEST(HouseDataTest, MistakesAreReportedWithTheirLine) {
    struct Case {
        std::string text;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            BuildHouses(ParseRecipe(c.text, "h.house"));
            ADD_FAILURE() << "no error";
        } catch (const RecipeError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.where + ":", 0), 0u) << e.what();
        }
    }
}

}  // namespace
