// The hammers used through the engine's item state as the item bar does it: selection, the
// target tap, what each hammer refuses, what it hits and when, cancel, a second tap, and the
// completion that the item bar charges on.
#include <gtest/gtest.h>

#include <set>

#include "puzzle/BoardSystemsTestSupport.h"
#include "foundation/ResourceManager.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/TileBase.h"
#include "puzzle/pieces/TileLayeredBase.h"
#include "puzzle/skills/CrossHammerGameItem.h"
#include "puzzle/skills/GameItemManager.h"
#include "puzzle/skills/SingleHammerGameItem.h"
#include "puzzle/skills/SkillLineRemove.h"
#include "puzzle/scene/IngameItemSlot.h"
#include "puzzle/scene/UIItems.h"
#include "runtime/animation/SkeletonData.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/UserData.h"

namespace {

using State = GameEngine::E_EngineState;

// One glyph per cell, top row first: '1'..'6' plain block, '#' bare tile, 'g' bare tile under
// grass of two levels, 'G' plain block of colour 1 over grass, 'i' plain block of colour 1 under
// ice of two levels, 'F' bring-down piece, 'C' bare carpeted tile, 'c' carpet under a plain block
// of colour 1, 'P' pipe.
std::string HammerEntry(char c) {
    switch (c) {
        case 'g': return "TA:YA.L2";
        case 'G': return "TA:YA:BA.C1";
        case 'i': return "TA:BA.C1:LC.L2";
        case 'F': return "TA:BF";
        case 'C': return "TA:YB";
        case 'c': return "TA:YB:BA.C1";
        default: return boardtest::Entry(c);
    }
}

std::string HammerBoard(const std::vector<std::string>& rows) { return systemtest::BoardStringOf(rows, HammerEntry); }

// No ready match anywhere; the middle cell of the middle row is the one the hammers aim at.
const std::vector<std::string> kRows = {"12345", "34512", "51234"};

}  // namespace

class HammerItemTest : public boardtest::EngineFixture {
protected:
    static constexpr float kTargeting = 0.5f;
    static constexpr float kClean = 0.4f;
    static constexpr float kMove = 0.6f;

    void SetUp() override {
        EngineFixture::SetUp();
        // The aiming visuals with animations of known lengths.
        AddSkeletonTemplate("ERASER", {{"TARGETING", kTargeting}, {"CLEAN", kClean}});
        AddSkeletonTemplate("SCISSORS", {{"TARGETING", kTargeting}, {"MOVE", kMove}});
        completed = GameState::Instance()->ITEM_COMPLETED.Subscribe([this] { ++completions; });
    }

    void TearDown() override {
        GameState::Instance()->ITEM_COMPLETED.Unsubscribe(completed);
        EngineFixture::TearDown();
    }

    static void AddSkeletonTemplate(const std::string& name, const std::vector<std::pair<std::string, float>>& animations) {
        auto data = std::make_shared<rt::SkeletonData>();
        for (const auto& [animation, seconds] : animations) data->animations.push_back({animation, seconds, {}});
        Brimlet::ResourceManager* resources = Brimlet::ResourceManager::Instance();
        resources->resourceList.emplace_back(name, [name, data](rt::Transform* parent) {
            rt::GameObject* go = rt::GameObject::Create(name, parent);
            go->AddComponent<rt::SkeletonAnimation>()->SetSkeletonData(data);
            return go;
        });
        resources->BrimAwake();
    }

    void StartLevel(const std::vector<std::string>& rows) { Start(HammerBoard(rows), 5); }

    void Select(E_ItemsType type) { GameState::Instance()->SetCurrentItem(type); }
    void TapItem(BoardCell* cell) { engine->HandleMobileTouchBegan(cell); }

    /// Frames until the engine is back in the user turn, at most `limit`; the count.
    int RunToUserTurn(int limit = 400) {
        int frames = 0;
        while (engine->state() != State::USERTURN && frames < limit) AdvanceFrames(1), ++frames;
        return frames;
    }

    rt::EventToken completed;
    int completions = 0;
};

TEST_F(HammerItemTest, SelectingAHammerEntersTheItemStateWithThatHammer) {
    StartLevel(kRows);
    Select(E_ItemsType::SINGLEHAMMER);
    EXPECT_EQ(engine->state(), State::ITEM);
    ASSERT_NE(dynamic_cast<SingleHammerGameItem*>(engine->currentItem()), nullptr);
    // Switching to the other hammer replaces the item.
    Select(E_ItemsType::NONE);
    Select(E_ItemsType::CROSSHAMMER);
    EXPECT_EQ(engine->state(), State::ITEM);
    EXPECT_NE(dynamic_cast<CrossHammerGameItem*>(engine->currentItem()), nullptr);
    EXPECT_EQ(GameItemManager::Instance().currentItem(), engine->currentItem());
}

TEST_F(HammerItemTest, TheSingleHammerRefusesCellsItCannotClearAndWaitsForAnother) {
    struct Case {
        const char* name;
        char glyph;
        bool accepted;
    } cases[] = {
        {"a bring-down piece", 'F', false},
        {"a bare tile", '#', false},
        {"a bare carpeted tile", 'C', false},
        {"a pipe", 'P', false},
        {"a plain block", '3', true},
        {"bare grass", 'g', true},
        {"an iced block", 'i', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the top row, where nothing falls into a bare cell.
        std::vector<std::string> rows = kRows;
        rows[0][2] = c.glyph;
        StartLevel(rows);
        Select(E_ItemsType::SINGLEHAMMER);
        TapItem(At(2, 2));
        GameItemBase* item = engine->currentItem();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsRunning, c.accepted);
        EXPECT_EQ(GameState::Instance()->IsItemTurn, c.accepted);
        EXPECT_EQ(engine->state(), State::ITEM);
        engine->Clear();
    }
}

TEST_F(HammerItemTest, TheSingleHammerHitsPointEightSecondsAfterItsAimAndTakesOneLevel) {
    struct Case {
        const char* name;
        char glyph;
    } cases[] = {{"an iced block loses one ice level and stays", 'i'}, {"bare grass loses one level", 'g'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = kRows;
        rows[0][2] = c.glyph;
        StartLevel(rows);
        BoardCell* cell = At(2, 2);
        BlockBase* block = cell->block;
        auto level = [&] { return block ? block->layered()->health : cell->tile->layered()->health; };
        ASSERT_EQ(level(), 2);
        Select(E_ItemsType::SINGLEHAMMER);
        TapItem(cell);
        auto* item = static_cast<SingleHammerGameItem*>(engine->currentItem());
        const int moves = GameState::Instance()->CurrentMove();
        // The aim plays its 0.5 s, then the hit waits 0.8 s; done comes with the hit.
        int frames = 0;
        while (level() == 2 && frames < 200) {
            EXPECT_FALSE(item->IsDone);
            AdvanceFrames(1), ++frames;
        }
        EXPECT_NEAR(frames * 0.02f, kTargeting + SingleHammerGameItem::kHitDelay, 0.041f);
        EXPECT_TRUE(item->IsDone);
        EXPECT_EQ(level(), 1);
        EXPECT_EQ(cell->block, block);
        EXPECT_EQ(completions, 0);
        RunToUserTurn();
        EXPECT_EQ(engine->state(), State::USERTURN);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(GameState::Instance()->ItemUseCount, 1);
        EXPECT_EQ(GameState::Instance()->CurrentItem(), E_ItemsType::NONE);
        EXPECT_EQ(GameState::Instance()->CurrentMove(), moves);
        EXPECT_EQ(engine->currentItem(), nullptr);
        engine->Clear();
        completions = 0;
    }
}

TEST_F(HammerItemTest, ASecondTapWhileTheHammerWorksIsIgnored) {
    StartLevel(kRows);
    Select(E_ItemsType::SINGLEHAMMER);
    TapItem(At(2, 1));
    auto* item = static_cast<SingleHammerGameItem*>(engine->currentItem());
    AdvanceFrames(5);
    TapItem(At(0, 0));
    EXPECT_EQ(item->target(), At(2, 1));
    BlockBase* other = At(0, 0)->block;
    RunToUserTurn();
    EXPECT_EQ(At(0, 0)->block, other);
    EXPECT_EQ(completions, 1);
}

TEST_F(HammerItemTest, CancellingDropsTheHammerWithoutUsingIt) {
    StartLevel(kRows);
    Select(E_ItemsType::CROSSHAMMER);
    Select(E_ItemsType::NONE);
    EXPECT_EQ(engine->state(), State::USERTURN);
    EXPECT_EQ(engine->currentItem(), nullptr);
    EXPECT_EQ(GameItemManager::Instance().currentItem(), nullptr);
    // A touch in the user turn now holds a cell as usual, and nothing is charged.
    TapItem(At(2, 1));
    EXPECT_EQ(engine->holdingCell(), At(2, 1));
    EXPECT_TRUE(GameSkillManager::Instance().IsStable());
    AdvanceFrames(100);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(GameState::Instance()->ItemUseCount, 0);
}

TEST_F(HammerItemTest, TheCrossHammerPopsItsCellAndSweepsItsRowAndColumn) {
    struct Case {
        const char* name;
        char glyph;
        bool carpet;
    } cases[] = {{"a plain block", '3', false}, {"a carpet source carries carpet", 'c', true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows = kRows;
        rows[1][2] = c.glyph;
        StartLevel(rows);
        BoardCell* cell = At(2, 1);
        BlockBase* target = cell->block;
        Select(E_ItemsType::CROSSHAMMER);
        TapItem(cell);
        auto* item = static_cast<CrossHammerGameItem*>(engine->currentItem());
        ASSERT_TRUE(item->IsRunning);
        // At the end of the aim: the cell's block pops and two sweeps start beside it.
        int frames = 0;
        while (GameSkillManager::Instance().IsStable() && frames < 100) AdvanceFrames(1), ++frames;
        EXPECT_NEAR(frames * 0.02f, kTargeting, 0.041f);
        if (target) {
            EXPECT_EQ(target->GetState(), E_BlockState::POPPING);
        }
        const auto& running = GameSkillManager::Instance().skills();
        ASSERT_EQ(running.size(), 4u);  // north and south, then west and east
        for (const auto& skill : running) {
            auto* line = dynamic_cast<SkillLineRemove*>(skill.get());
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->IsCarpet, c.carpet);
        }
        EXPECT_FALSE(item->IsDone);
        // Every other cell of the row and of the column is swept: its block pops.
        std::vector<std::pair<BoardCell*, BlockBase*>> swept;
        for (int col = 0; col < 5; ++col)
            if (col != 2) swept.emplace_back(At(col, 1), At(col, 1)->block);
        for (int row = 0; row < 3; ++row)
            if (row != 1) swept.emplace_back(At(2, row), At(2, row)->block);
        std::set<BoardCell*> hit;
        for (frames = 0; engine->state() != State::USERTURN && frames < 400; ++frames) {
            AdvanceFrames(1);
            for (auto [at, block] : swept)
                if (at->block == block && block->GetState() == E_BlockState::POPPING) hit.insert(at);
        }
        EXPECT_EQ(hit.size(), swept.size());
        EXPECT_EQ(completions, 1);
        for (const auto& swept_cell : swept) EXPECT_EQ(swept_cell.first->tile->IsCarpeted(), c.carpet);
        engine->Clear();
        completions = 0;
    }
}

TEST_F(HammerItemTest, AHammerThatTakesTheLastGrassOffAGoldBarWinsTheLevel) {
    // The bar lies under the bare grass of the top row's middle cell; the level asks for it.
    std::vector<std::string> rows = kRows;
    rows[0][2] = 'g';
    GameState::Instance()->leveldata.mission_rawdata = "C=2.6:1:1";
    EngineFixture::Start(HammerBoard(rows), 5, "MA:1");
    BoardCell* cell = At(2, 2);
    ASSERT_NE(cell->goldBar, nullptr);
    // Two hammers: the grass has two levels.
    for (int use = 0; use < 2; ++use) {
        Select(E_ItemsType::SINGLEHAMMER);
        TapItem(cell);
        RunToUserTurn();
    }
    EXPECT_EQ(cell->goldBar, nullptr);
    EXPECT_EQ(GameState::Instance()->collectTargets.front()->currentRealCount, 0);
    for (int frames = 0; engine->state() != State::END && frames < 600; ++frames) AdvanceFrames(1);
    EXPECT_EQ(engine->endReason(), "cleared");
    EXPECT_EQ(GameState::Instance()->CurrentMove(), 5);
}

TEST(GameItemManagerTest, KeepsOneItemAndIgnoresKindsWithoutOne) {
    GameItemManager::NewInstance();
    GameItemManager& items = GameItemManager::Instance();
    GameItemBase* single = items.AllocHardCurrencyItem(E_ItemsType::SINGLEHAMMER, true);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->type(), E_ItemsType::SINGLEHAMMER);
    // No item for NONE: the current one stays.
    EXPECT_EQ(items.AllocHardCurrencyItem(E_ItemsType::NONE, false), single);
    // Clear acts only once the manager is set up.
    items.Clear();
    EXPECT_EQ(items.currentItem(), single);
    items.Init();
    items.Clear();
    EXPECT_EQ(items.currentItem(), nullptr);
    EXPECT_EQ(items.AllocHardCurrencyItem(E_ItemsType::CROSSHAMMER, false)->type(), E_ItemsType::CROSSHAMMER);
    items.CancelCurrentItem();
    EXPECT_EQ(items.currentItem(), nullptr);
}

TEST_F(HammerItemTest, TheItemBarTakesAHammerFromTheStockOnlyWhenItHasActedOnTheBoard) {
    Brimlet::PlayerPrefsManager::SetUID("uid");
    Brimlet::UserData::NewInstance();
    Brimlet::UserData::Instance().Initialize();
    auto stock = [](int item) -> int& {
        return Brimlet::UserData::Instance().itemUserData().GetItemUserDatatSpecByIDX(item)->item_cnt;
    };
    stock(11) = 2;
    stock(12) = 1;
    GameState::Instance()->leveldata.items = 3;
    StartLevel(kRows);
    rt::RectTransform* parent = rt::RectTransform::Create("Items", nullptr);
    parent->gameObject()->AddComponent<rt::Canvas>();
    rt::Handle<Brimlet::UIItems> bar(Brimlet::CreateUIItems(parent));
    bar->Init();
    bar->SetEnable(true);
    // The cross hammer picked and put back, then the single hammer picked, aimed and used.
    bar->arrSlots[1]->OnBtnItem();
    EXPECT_EQ(engine->state(), State::ITEM);
    bar->arrSlots[1]->OnBtnItem();
    EXPECT_EQ(engine->state(), State::USERTURN);
    bar->arrSlots[0]->OnBtnItem();
    TapItem(At(2, 1));
    AdvanceFrames(10);
    EXPECT_EQ(stock(11), 2);  // at work, not yet charged
    RunToUserTurn();
    EXPECT_EQ(stock(11), 1);
    EXPECT_EQ(stock(12), 1);
}
