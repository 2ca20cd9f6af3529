// The road of a lost level, played headless by the hint search through the puzzle scene and the
// real popups: out of moves, five moves for jewels; out again with too few jewels, the jewel
// shop, then three moves for a video; out again, declined, Retry on the board, which takes a
// life and starts the level afresh; out of moves there too, both offers declined and Cancel,
// which goes back to the lobby. And a hammer bought from the item bar in the middle of a level.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "LevelPopupFixture.h"
#include "platform/FileIo.h"
#include "platform/Gzip.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "puzzle/engine/LevelDataLoader.h"
#include "puzzle/scene/GameRetryBoard.h"
#include "puzzle/scene/IngameItemSlot.h"
#include "puzzle/scene/IngameScene.h"
#include "puzzle/scene/UIItems.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "shop/PopupItemShop.h"
#include "shop/PopupJewelShop.h"
#include "userdata/LifeManager.h"
#include "userdata/TimerManager.h"

namespace {

using namespace Brimlet;
using Json = nlohmann::ordered_json;
using Stage = PopupIngameOutOfMoves::Enum_Type;

constexpr int kLevel = 30;

class LossRoadTest : public boardtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world.SetUp(rt::AssetLoader::Current());
        ShipLevel();
        TimerManager::Instance();
        AdvanceFrames(1);
        LifeManager::Instance()->StartTimer(5, 1200.0f);
        rt::GameObject* root = rt::GameObject::Create("IngameScene");
        scene = root->AddComponent<IngameScene>();
        scene->gameEngine = engine;
        IngameScene::onFlow = [this](const char* step) { flow.emplace_back(step); };
    }
    void TearDown() override {
        IngameScene::onFlow = nullptr;
        world.TearDown();
        EngineFixture::TearDown();
    }
    // One level of one move whose goal cannot be reached, shipped as the app ships its tables.
    void ShipLevel() {
        std::string board;
        for (int i = 0; i < 108; ++i) board += i ? "-TA:BA" : "TA:BA";
        const Json record = {{"gid", kLevel},   {"difficulty", 1}, {"clear_condition", "BA.C1:999"}, {"items", 3},
                             {"boosters", 7},   {"move_cnt", 1},   {"powerup", 0}, {"drop_data", "10,10,10,10,10,10"},
                             {"board_data", board}, {"system_data", ""}, {"mission_data", ""}};
        Json table = {{"_levelDataType", 0}, {"Levels", Json::array()}, {"LEVEL_TABLE_VERSION", 0}};
        table["Levels"].push_back(record);
        const std::filesystem::path content = dataDir() / "content";
        ASSERT_EQ(platform::WriteFileAtomic(content / "LevelData" / "AllLevels.z", platform::GzipCompress(platform::AsBytes(table.dump()))),
                  platform::WriteResult::Ok);
        LevelDataLoader::Instance()->Init({0, 300, 8}, content, dataDir());
        AdvanceFrames(2);
    }
    // The level as the level-start popup hands it over, started through the scene.
    void StartLevel() {
        GameLevelData level;
        LevelDataLoader::LoadLevelData(kLevel, [&](const GameLevelData& data) { level = data; }, Enum_LevelType::Normal, nullptr);
        ASSERT_EQ(level.gid, kLevel);
        scene->StandbyME(level, 0);
        scene->StartME();
    }
    // Plays on until the out-of-moves offer is up (or the flow reaches `until`).
    rt::Handle<PopupIngameOutOfMoves> PlayUntilOutOfMoves() {
        LevelAutoplay autoplay(*engine, 3000);
        for (int i = 0; i < 3000; ++i) {
            AdvanceFrames(1);
            if (scenetest::LevelPopupWorld::Shown<PopupIngameOutOfMoves>()) break;
            autoplay.Step();
        }
        rt::Handle<PopupIngameOutOfMoves> offer;
        PopupManager::Instance()->Get<PopupIngameOutOfMoves>().Then([&](rt::Handle<PopupIngameOutOfMoves> p) { offer = p; });
        AdvanceFrames(1);
        EXPECT_TRUE(offer && offer->isShow()) << "the moves ran out";
        Advance(1.0);  // the offer opens
        return offer;
    }
    static int Lives() { return LifeManager::Instance()->currentLife(); }
    static int Moves() { return GameState::Instance()->CurrentMove(); }

    scenetest::LevelPopupWorld world;
    rt::Handle<IngameScene> scene;
    std::vector<std::string> flow;
};

TEST_F(LossRoadTest, JewelsThenTheVideoThenRetryTakesALifeAndCancelReturnsToTheLobby) {
    scenetest::LevelPopupWorld::Jewels(100);
    StartLevel();
    EXPECT_EQ(Lives(), 4) << "the start takes a life";

    // Out of moves: five moves for the jewels.
    rt::Handle<PopupIngameOutOfMoves> offer = PlayUntilOutOfMoves();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->enumType, Stage::CONTINUE_BY_JEWEL);
    EXPECT_TRUE(Press(offer->btnBuyMovesWithJewel));
    Advance(1.0);
    EXPECT_FALSE(offer->isShow());
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(scenetest::LevelPopupWorld::Jewels(), 0);

    // Out again: too few jewels opens the jewel shop; closed, the jewels are declined and the
    // video pays three moves.
    offer = PlayUntilOutOfMoves();
    EXPECT_TRUE(Press(offer->btnBuyMovesWithJewel));
    Advance(1.0);
    ASSERT_TRUE(scenetest::LevelPopupWorld::Shown<PopupJewelShop>());
    PopupManager::Instance()->Hide<PopupJewelShop>();
    Advance(1.0);
    EXPECT_TRUE(Press(offer->btnClose));
    Advance(1.0);
    ASSERT_EQ(offer->enumType, Stage::CONTINUE_BY_AD);
    EXPECT_TRUE(Press(offer->btnShowAd));
    world.ads.rewardReceived.Raise(platform::AdKind::Rewarded, "reward", 1);
    world.ads.hidden.Raise(platform::AdKind::Rewarded);
    Advance(1.0);
    EXPECT_EQ(Moves(), 3);
    EXPECT_EQ(Lives(), 4) << "a continuation takes no life";

    // Out again: the video is used up, so declining the jewels brings the board; Retry.
    offer = PlayUntilOutOfMoves();
    EXPECT_TRUE(Press(offer->btnClose));
    Advance(1.0);
    ASSERT_EQ(offer->enumType, Stage::RETRY);
    ASSERT_TRUE(offer->retryPanel->activeSelf());
    EXPECT_TRUE(Press(offer->retryBoard->buttonRetry));
    Advance(2.0);
    EXPECT_EQ(flow, (std::vector<std::string>{"start", "retry", "start"}));
    EXPECT_EQ(Lives(), 3) << "the retry takes a life";
    EXPECT_FALSE(GameState::Instance()->hasGotMoveFromAD) << "a fresh level offers the video again";

    // The new attempt: out of moves, both offers declined, Cancel on the board.
    offer = PlayUntilOutOfMoves();
    EXPECT_TRUE(Press(offer->btnClose));
    Advance(1.0);
    ASSERT_EQ(offer->enumType, Stage::CONTINUE_BY_AD);
    EXPECT_TRUE(Press(offer->btnClose));
    Advance(1.0);
    ASSERT_EQ(offer->enumType, Stage::RETRY);
    EXPECT_TRUE(Press(offer->retryBoard->buttonCancel));
    Advance(2.0);
    EXPECT_EQ(flow, (std::vector<std::string>{"start", "retry", "start", "lobby"}));
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(scenetest::LevelPopupWorld::Jewels(), 0);

    EXPECT_EQ(world.Count("JEWEL_CONSUMED"), 1u);
    EXPECT_EQ(world.Count("NO_MORE_JEWEL"), 1u);
    EXPECT_EQ(world.Count("MOVE_PURCHASED"), 5u) << "one bought, four declined";
    EXPECT_EQ(world.Count("LEVEL_STARTED"), 2u);
    EXPECT_EQ(world.Count("LEVEL_FAILED"), 2u);
    EXPECT_EQ(world.ads.shows, std::vector<platform::AdKind>{platform::AdKind::Rewarded});
}

TEST_F(LossRoadTest, AHammerWithNoneOwnedOpensTheShopOnlyInThePlayersTurnAndTheBoughtOneIsAimedAtOnce) {
    scenetest::LevelPopupWorld::Jewels(1000);
    ItemUserData& items = UserData::Instance().itemUserData();
    items.GetItemUserDatatSpecByIDX(11)->item_cnt = 0;
    items.GetItemUserDatatSpecByIDX(12)->item_cnt = 0;
    rt::RectTransform* hud = rt::RectTransform::Create("Hud", nullptr);
    hud->gameObject()->AddComponent<rt::Canvas>();
    const rt::Handle<UIItems> bar(CreateUIItems(hud));
    StartLevel();
    bar->Init();
    for (int i = 0; i < 300 && engine->state() != State::USERTURN; ++i) AdvanceFrames(1);
    ASSERT_EQ(engine->state(), State::USERTURN);
    bar->SetEnable(true);
    EXPECT_TRUE(Press(bar->arrSlots[0]->btnItem));
    Advance(1.0);
    ASSERT_TRUE(scenetest::LevelPopupWorld::Shown<PopupItemShop>());
    EXPECT_EQ(engine->state(), State::SHOWINGITEMSHOPPOPUP);
    rt::Handle<PopupItemShop> shop;
    PopupManager::Instance()->Get<PopupItemShop>().Then([&](rt::Handle<PopupItemShop> p) { shop = p; });
    AdvanceFrames(1);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->targetIdx, 11);
    EXPECT_TRUE(Press(shop->btnBuy));
    Advance(1.0);
    EXPECT_EQ(scenetest::LevelPopupWorld::Jewels(), 1000 - GameConfig::option.INGAME_ITEM_1_PRICE);
    EXPECT_EQ(GameState::Instance()->CurrentItem(), E_ItemsType::SINGLEHAMMER) << "the bought hammer is in hand";
    EXPECT_EQ(engine->state(), State::ITEM);
    EXPECT_EQ(items.GetItemUserDatatSpecByIDX(11)->item_cnt, GameConfig::option.PURCHASED_INGAME_ITEM_COUNT)
        << "nothing used before it acts";

    // Aiming is not the player's turn: the empty cross hammer opens no shop.
    bar->arrSlots[1]->OnBtnItem();
    Advance(1.0);
    EXPECT_FALSE(scenetest::LevelPopupWorld::Shown<PopupItemShop>());
    EXPECT_EQ(GameState::Instance()->CurrentItem(), E_ItemsType::SINGLEHAMMER);
}

}  // namespace
