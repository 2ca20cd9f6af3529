// What the board draws, read from the content's own visuals: every authored level is played by
// the hint search, and after every fixed step each piece at rest on a cell must be seen; the
// selection cursor and the swap effects; a piece born above its column fading in; the cell glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "AuthoredLevels.h"
#include "ContentVisualsSupport.h"
#include "SpriteArt.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "runtime/Random.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

constexpr uint32_t kDrawSeed = 1606;

class BoardVisualsTest : public boardtest::ContentVisualsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BoardVisualsTest, EveryPieceAtRestIsDrawnAfterEveryStep) {
    const int gid = GetParam();
    const GameLevelData& level = authored::Authored().at(gid);
    rt::Random::InitState(kDrawSeed);
    GameState* state = GameState::Instance();
    state->leveldata = level;
    state->SetCurrentLevel(gid);
    state->collectTargets = level.GetCollectData();
    engine->Init();
    engine->StartLevel();
    LevelAutoplay run(*engine);
    for (int step = 0; run.Step(); ++step) {
        AdvanceFrames(1);
        // The board is hidden once the level has ended.
        if (!GameEngine::BOARD_CONTAINER->activeInHierarchy()) continue;
        const std::string unseen = boardtest::UnseenPieces(*engine->board(), frame());
        ASSERT_EQ(unseen, "") << "level " << gid << ", step " << step << ", move " << run.steps();
    }
}

class BoardEffectVisualsTest : public boardtest::ContentVisualsFixture {
protected:
    /// Active, drawn by an enabled sprite renderer, and hung under the named display layer.
    static void ExpectShownIn(const rt::GameObject* go, const char* resource, const char* layer) {
        ASSERT_TRUE(go);
        EXPECT_EQ(go->name(), resource);
        EXPECT_TRUE(go->activeInHierarchy());
        const auto* renderer = go->GetComponent<rt::SpriteRenderer>();
        EXPECT_TRUE(renderer && renderer->enabled() && renderer->sprite);
        ASSERT_TRUE(go->transform()->parent());
        EXPECT_EQ(go->transform()->parent()->gameObject()->name(), layer);
    }
};

TEST_F(BoardEffectVisualsTest, TheCursorAndTheSwapEffectsAreTheContentsPooledVisuals) {
    // No ready match; the right cell of the bottom row swapped left lines up three 1s.
    Start({"2341", "4565", "1121"}, 5);
    engine->HandleMobileTouchBegan(At(0, 0));
    engine->HandleMobileTouchEnded(At(0, 0));
    ExpectShownIn(engine->cursor(), "SELECTOR", "OUTEREFFECT_CONTAINER");
    EXPECT_NE(IngameObjectPoolManager::Instance()->FindGroup("SELECTOR"), nullptr) << "the cursor comes from the scene pools";
    const rt::Vec3 at = engine->cursor()->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, At(0, 0)->displayX);
    EXPECT_FLOAT_EQ(at.y, At(0, 0)->displayY);
    engine->CancelSelect();

    engine->HandleMobileTouchBegan(At(3, 0));
    engine->HandleMobileTouchMoved(At(2, 0));
    ExpectShownIn(GameEngine::SWAP_EFFECT_0.Get(), "SWAPEFFECT_GO", "INNEREFFECT_CONTAINER");
    ExpectShownIn(GameEngine::SWAP_EFFECT_1.Get(), "SWAPEFFECT_GO", "INNEREFFECT_CONTAINER");
    for (int i = 0; i < 100 && engine->state() != State::USERTURN; ++i) AdvanceFrames(1);

    // A swap without a match goes there and back: the way back shows its own effect.
    engine->HandleMobileTouchBegan(At(0, 2));
    engine->HandleMobileTouchMoved(At(1, 2));
    bool back = false;
    for (int i = 0; i < 100 && !back; ++i) {
        AdvanceFrames(1);
        const rt::GameObject* effect = GameEngine::SWAP_EFFECT_BACK_0.Get();
        back = effect && effect->activeInHierarchy();
    }
    ASSERT_TRUE(back);
    ExpectShownIn(GameEngine::SWAP_EFFECT_BACK_0.Get(), "SWAPEFFECT_BACK", "INNEREFFECT_CONTAINER");
    for (const std::string& p : problems()) EXPECT_EQ(p.find("no resource"), std::string::npos) << p;
}

TEST_F(BoardEffectVisualsTest, APieceBornAboveItsColumnFadesInAsItFallsOntoTheBoard) {
    Build({"#", "1"});
    BoardCell* top = Cell(0, 1);
    GameBoardObjectParameter param;
    param.C = 2;
    BlockBase* born = GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, &param);
    born->x(top->displayX);
    born->y(top->displayY + 100);
    top->AttachBlock(born);
    born->AssignBoardCell(top);
    born->SetNewBlock(0);
    const auto drawnAlpha = [this](const BlockBase* b) {
        const auto drawn = boardtest::DrawnObjects(frame());
        const auto it = drawn.find(boardtest::Key(b->Skin()->InstanceId()));
        return it == drawn.end() ? 0.0f : it->second.alpha;
    };
    AdvanceFrames(1);
    EXPECT_LT(drawnAlpha(born), 0.1f) << "a cell above the board it is not seen";
    bool halfway = false;
    for (int i = 0; i < 60; ++i) {
        Tick();
        AdvanceFrames(1);
        halfway = halfway || (drawnAlpha(born) > 0.2f && drawnAlpha(born) < 0.8f);
    }
    EXPECT_TRUE(halfway);
    EXPECT_EQ(drawnAlpha(born), 1.0f) << "on its cell it is seen whole";

    // A faded visual goes back to the pools unfaded.
    BlockBase* other = GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, &param);
    const rt::GameObject* skin = other->Skin();
    other->Alpha(0.5f);
    other->Destroy();
    BlockBase* next = nullptr;
    for (int i = 0; i < 200 && (!next || next->Skin() != skin); ++i) next = GameBoardManager::Instance().AllocBlock(E_Blocktype::NORMAL, &param);
    EXPECT_EQ(next->Skin(), skin);
    next->x(top->displayX);
    next->y(top->displayY);
    AdvanceFrames(1);
    EXPECT_EQ(drawnAlpha(next), 1.0f);
    // This board is the fixture's, not the engine's: it goes before the engine clears the pieces.
    TearDownBoard();
}

TEST(BoardGlowArtTest, TheCellGlowIsAWarmLightThatFadesIntoTheFloor) {
    // A white or grey square over the floor reads as a missing sprite, not as a flash of light.
    const std::filesystem::path tiles = std::filesystem::path(BRIM_LEVEL_SOURCES).parent_path() / "art" / "tiles.art";
    const std::vector<contentgen::SpriteImage> sprites = contentgen::RenderSprites(contentgen::ReadRecipeFile(tiles, "tiles.art"));
    const auto glow = std::find_if(sprites.begin(), sprites.end(), [](const auto& s) { return s.name == "tile_glow"; });
    ASSERT_NE(glow, sprites.end());
    const auto at = [&](int x, int y) { return &glow->rgba[static_cast<size_t>((y * glow->width + x) * 4)]; };
    const uint8_t* centre = at(glow->width / 2, glow->height / 2);
    EXPECT_GT(centre[3], 128);
    EXPECT_GT(centre[0] - centre[2], 40) << "warm at its heart";
    int edged = 0;
    for (int y = 0; y < glow->height; ++y)
        for (int x = 0; x < glow->width; ++x) {
            const int fromEdge = std::min({x, y, glow->width - 1 - x, glow->height - 1 - y});
            if (fromEdge < 4 && at(x, y)[3] > 12) ++edged;
        }
    EXPECT_EQ(edged, 0) << "no edge or outline: it fades out before the cell's border";
}

INSTANTIATE_TEST_SUITE_P(AuthoredLevels, BoardVisualsTest, ::testing::ValuesIn(authored::PlayableLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
