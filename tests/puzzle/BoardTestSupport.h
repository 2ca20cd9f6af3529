// A headless board for tests: scene pools whose visuals are bare skeleton objects, the display
// layers under a board container, the game state with all six colours, and a board built from
// rows of one character per cell (top row first, placed at the bottom left):
//   '1'..'6' plain block of that colour, '0' plain block of a drawn colour, '#' empty normal
//   tile, 'G' empty generator tile, 'P' pipe, 'X' box, 'V' and 'H' vertical and horizontal line
//   pieces, 'E' bomb, 'W' rainbow, 'R' boomerang, 'O' or ' ' off the board.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ResourceManager.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/GameBoardDisplayManager.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/IngameObjectPoolManager.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/skills/GameEffectManager.h"
#include "puzzle/skills/GameSkillManager.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorController.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SpriteRenderer.h"
#include "support/HeadlessFixture.h"

namespace boardtest {

inline std::string Entry(char c) {
    switch (c) {
        case '#': return "TA";
        case 'G': return "TA.S1";
        case 'P': return "TB";
        case 'X': return "TA:BG";
        case 'V': return "TA:BD";
        case 'H': return "TA:BC";
        case 'E': return "TA:BE";
        case 'W': return "TA:BH";
        case 'R': return "TA:BB";
        case '0': return "TA:BA";
        case 'O':
        case ' ': return "O";
        default: return std::string("TA:BA.C") + c;
    }
}

/// The board string of the rows; cells outside them are off the board.
inline std::string BoardString(const std::vector<std::string>& rows) {
    std::vector<std::string> cells(108, "O");
    const int height = static_cast<int>(rows.size());
    for (int i = 0; i < height; ++i)
        for (int col = 0; col < static_cast<int>(rows[i].size()); ++col) {
            const int row = height - 1 - i;
            cells[static_cast<std::size_t>(col * 9 + (8 - row))] = Entry(rows[i][static_cast<std::size_t>(col)]);
        }
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) out += (k ? "-" : "") + cells[k];
    return out;
}

class BoardFixture : public brimtest::HeadlessFixture {
protected:
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        HeadlessFixture::SetUp();
        clock().SetFrameRate(50);
        GameBoardManager::NewInstance();
        GameBoardDisplayManager::NewInstance();
        GameSkillManager::NewInstance();
        GameSkillManager::Instance().Init();
        GameEffectManager::NewInstance();
        GameEffectManager::Instance().Init();
        rt::GameObject::Create("Resources")->AddComponent<Brimlet::ResourceManager>(VisualTemplates());
        IngameObjectPoolManager::Instance()->Init();
        root = rt::GameObject::Create("BoardRoot");
        container = rt::GameObject::Create("BOARD_CONTAINER", root->transform());
        touch = rt::GameObject::Create("TOUCH_LAYER", container->transform());
        GameBoardDisplayManager::Instance().SetDisplayHierachy(container);
        GameBoardDisplayManager::Instance().Init();
        GameBoardManager::Instance().Init();
        GameState::Instance()->leveldata.drop_colors = {1, 2, 3, 4, 5, 6};
    }

    /// The templates of the scene pools: bare skeleton objects, banners and the outline.
    virtual std::vector<Brimlet::Template> VisualTemplates() {
        std::vector<Brimlet::Template> templates;
        for (const char* name : {"NORMAL_SPINE", "BOMB_SPINE", "WILD_SPINE", "TILE", "PIPE", "JELLY", "SAND", "CARPET", "HIDDEN",
                                 "ICE", "ROPE", "BRINGDOWN", "TRUCK", "BIGPLATE", "SPECIALBLOCKMERGE", "REDPOP",
                                 "YELLOWPOP", "GREENPOP", "BLUEPOP", "PURPLEPOP", "PINKPOP"}) {
            templates.emplace_back(name, [name](rt::Transform* parent) {
                rt::GameObject* go = rt::GameObject::Create(name, parent);
                go->AddComponent<rt::SkeletonAnimation>();
                return go;
            });
        }
        // The scene banners play a "PLAY" state of the content's length.
        auto banner = std::make_shared<rt::AnimatorController>();
        banner->layers.push_back({"Base", {{"PLAY", nullptr, 1, 1.2f, false}}, {}, {}});
        for (const char* name : {"TOAST_GREATACTION", "TOAST_BRAVO", "TOAST_FANTASTIC", "TOAST_SUPERSTAR", "TOAST_SHUFFLE"}) {
            templates.emplace_back(name, [name, banner](rt::Transform* parent) {
                rt::GameObject* go = rt::GameObject::Create(name, parent);
                go->AddComponent<rt::Animator>()->SetController(banner);
                return go;
            });
        }
        for (const char* name : {"OUTLINE", "SELECTOR", "SWAPEFFECT_GO", "SWAPEFFECT_BACK"}) {
            templates.emplace_back(name, [name](rt::Transform* parent) {
                rt::GameObject* go = rt::GameObject::Create(name, parent);
                go->AddComponent<rt::SpriteRenderer>();
                return go;
            });
        }
        for (const char* sprite : {"OUTLINE_LINE", "OUTLINE_CORNER"}) {
            auto made = std::make_shared<rt::Sprite>();
            made->name = sprite;
            rt::AssetLoader::Current().RegisterSprite(made);
        }
        return templates;
    }

    void TearDown() override {
        if (board) TearDownBoard();
        HeadlessFixture::TearDown();
    }

    Board& Build(const std::vector<std::string>& rows) { return BuildString(BoardString(rows)); }

    Board& BuildString(const std::string& boardString) {
        board = std::make_unique<Board>();
        board->SetContainers(container->transform(), touch->transform());
        GameLevelData level = GameState::Instance()->leveldata;
        level.board_rawdata = boardString;
        board->SetMapData(level);
        board->Init();
        return *board;
    }

    /// The level's end as the engine does it: the board, the factory, the layers, the effects,
    /// then the skills.
    void TearDownBoard() {
        board->Destroy();
        GameBoardManager::Instance().Clear();
        GameBoardDisplayManager::Instance().Clear();
        GameEffectManager::Instance().Clear();
        GameSkillManager::Instance().Clear();
        board.reset();
    }

    /// One fixed step of the puzzle as the engine makes it, without the engine's state: the
    /// board, every board object, the board effects, then the skills.
    void Tick() {
        board->UpdateMe(kStep);
        GameBoardManager::Instance().UpdateMe(kStep);
        GameEffectManager::Instance().UpdateMe(kStep);
        GameSkillManager::Instance().UpdateMe(kStep);
    }

    BoardCell* Cell(int col, int row) const { return board->getBoardCellByPos(col, row); }

    /// The lower-left cols × rows corner, top row first, rows joined by '/', one glyph per cell.
    template <class Glyph>
    std::string Picture(int cols, int rows, Glyph glyph) const {
        std::string out;
        for (int r = rows - 1; r >= 0; --r) {
            for (int c = 0; c < cols; ++c) out += glyph(*Cell(c, r));
            if (r) out += '/';
        }
        return out;
    }

    std::unique_ptr<Board> board;
    rt::GameObject* root = nullptr;
    rt::GameObject* container = nullptr;
    rt::GameObject* touch = nullptr;
};

/// A level played through the engine, on the fixture's board root as the engine object.
class EngineFixture : public BoardFixture {
protected:
    using State = GameEngine::E_EngineState;

    void SetUp() override {
        BoardFixture::SetUp();
        engine = root->AddComponent<GameEngine>();
    }

    void TearDown() override {
        engine->Clear();
        BoardFixture::TearDown();
    }

    /// Sets up the level and starts it; with `toUserTurn`, runs the opening until the player may move.
    void Start(const std::string& boardString, int moves, const std::string& condition = "BA.C1:99",
               bool toUserTurn = true) {
        GameState* state = GameState::Instance();
        state->leveldata.gid = 100;
        state->leveldata.move = moves;
        state->leveldata.board_rawdata = boardString;
        state->leveldata.clear_rawcondition = condition;
        state->collectTargets = state->leveldata.GetCollectData();
        engine->Init();
        engine->StartLevel();
        if (!toUserTurn) return;
        for (int i = 0; i < 20 && engine->state() != State::USERTURN; ++i) AdvanceFrames(1);
        ASSERT_EQ(engine->state(), State::USERTURN);
    }
    void Start(const std::vector<std::string>& rows, int moves, const std::string& condition = "BA.C1:99") {
        Start(BoardString(rows), moves, condition);
    }

    BoardCell* At(int col, int row) const { return engine->board()->getBoardCellByPos(col, row); }

    GameEngine* engine = nullptr;
};

}  // namespace boardtest
