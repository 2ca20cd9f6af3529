// Records and configurations from JSON text assets, and the debug line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/DebugSimpleInfo.h"
#include "foundation/JsonManager.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/Graphics.h"
#include "support/HeadlessFixture.h"

namespace {

struct Reward {
    int nCoin = 0;
    std::string strName;
    // LoadJson fills the record through this method. A key that is absent falls back to the
    // default given here instead of throwing.
    void ReadJson(const platform::Json& j) {
        nCoin = j.value("nCoin", 0);
        strName = j.value("strName", std::string());
    }
};

struct TuningConfig : Brimlet::Config<TuningConfig> {
    int nSpeed = 0;
    int clears = 0;
    // The counter is not reset with the speed, so it adds up over loads and shows how often Load
    // cleared the config.
    void Clear() override {
        nSpeed = 0;
        ++clears;
    }
    void ParseJson(const std::string& strConfig_) override {
        Brimlet::detail::ParseJsonAsset("tuning", strConfig_, [&](const platform::Json& j) { nSpeed = j.value("nSpeed", 0); });
    }
};

class JsonManagerTest : public brimtest::HeadlessFixture {};

// Both failures return a default record and differ only in what is logged: text cut off in the
// middle reports a parse error under the asset's name with .json added, while an unregistered name
// reports that its json is null.
TEST_F(JsonManagerTest, RecordFromATextAssetAndTheTwoFailures) {
    engine().assets().RegisterText("reward", R"({"nCoin": 120, "strName": "chest"})");
    engine().assets().RegisterText("broken", R"({"nCoin": )");
    const Reward reward = Brimlet::JsonManager::Instance().LoadJson<Reward>("reward");
    EXPECT_EQ(reward.nCoin, 120);
    EXPECT_EQ(reward.strName, "chest");

    EXPECT_EQ(Brimlet::JsonManager::Instance().LoadJson<Reward>("broken").nCoin, 0);
    // An assertion that ends the test is needed here, because calling back() on an empty list is
    // undefined.
    ASSERT_FALSE(problems().empty());
    EXPECT_NE(problems().back().find("broken.json  Parse error ["), std::string::npos) << problems().back();

    EXPECT_EQ(Brimlet::JsonManager::Instance().LoadJson<Reward>("absent").nCoin, 0);
    EXPECT_NE(problems().back().find("absent json is null"), std::string::npos) << problems().back();
}

// Load clears before it looks for the asset, so the failed second load cannot keep the 7 from the
// first. Two loads make two clears, whether or not the asset exists.
TEST_F(JsonManagerTest, ConfigClearsThenReadsAndAMissingAssetLeavesItCleared) {
    engine().assets().RegisterText("tuning", R"({"nSpeed": 7})");
    TuningConfig& config = *TuningConfig::Instance();
    config.Load("tuning");
    EXPECT_EQ(config.nSpeed, 7);
    config.Load("none");
    EXPECT_EQ(config.nSpeed, 0);
    EXPECT_EQ(config.clears, 2);
}

TEST_F(JsonManagerTest, DebugLineShowsServerAndUidUntilSwitchedOff) {
    auto& info = *Brimlet::DebugSimpleInfo::Instance();
    info.SetServer("http://127.0.0.1:8080");
    info.SetUID("uid");
    // The line is looked up in the engine's draw list, so frames must run after each change for
    // the list to reflect it.
    AdvanceFrames(2);
    EXPECT_NE(engine().graphics().drawList().FindText(",http://127.0.0.1:8080,aos,1.1.01,uid:uid"), nullptr);
    info.SetActive(false);
    AdvanceFrames(2);
    EXPECT_EQ(engine().graphics().drawList().FindText(",http://127.0.0.1:8080,aos,1.1.01,uid:uid"), nullptr);
}

}  // namespace
