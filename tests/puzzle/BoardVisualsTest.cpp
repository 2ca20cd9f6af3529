// What the board draws, read from the content's own visuals: every authored level is played by
// the hint search, and after every fixed step each piece at rest on a cell must be seen.
#include <gtest/gtest.h>

#include "AuthoredLevels.h"
#include "ContentVisualsSupport.h"
#include "puzzle/engine/LevelAutoplay.h"
#include "runtime/Random.h"
#include "runtime/render/SpriteRenderer.h"

namespace {

constexpr uint32_t kSeed = 1606;

class BoardVisualsTest : public boardtest::ContentVisualsFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BoardVisualsTest, EveryPieceAtRestIsDrawnAfterEveryStep) {
    const int gid = GetParam();
    const GameLevelData& level = authored::Authored().at(gid);
    rt::Random::InitState(kSeed);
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

INSTANTIATE_TEST_SUITE_P(AuthoredLevels, BoardVisualsTest, ::testing::ValuesIn(authored::PlayableLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
