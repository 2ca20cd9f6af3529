/*
 * Reads a level string into weighted entries, puts a machine with one icon per entry on a board
 * cell, and draws an entry whenever a new block is asked for there. The board position is resolved
 * first, and a string without a valid cell leaves the generator without entries, link or visuals.
 * GenerateBlock works on the remaining count of each entry, while GameBoardManager creates and
 * owns the blocks, so the returned pointer is borrowed. Destroy undoes the cell link and the
 * visuals and may run twice, since the destructor calls it too.
 */
#include "puzzle/pieces/Generator.h"

#include "foundation/Debug.h"
#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/engine/BoardCellData.h"
#include "puzzle/engine/CollectData.h"
#include "puzzle/engine/GameEngineConfig.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/LevelText.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/BlockLayeredBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "runtime/Random.h"
#include "runtime/Transform.h"
#include "runtime/animation/SkeletonAnimation.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/render/SpriteRenderer.h"
#include "sound/GameSoundManager.h"

namespace {

/// How far upstream of the cell the action effect stands.
constexpr float kEffectUpstream = 60;

/// Plays the skeleton's animation once, when the visual has it.
void SetOnce(const SkillVisual& visual, const char* animation) {
    rt::GameObject* go = visual.object();
    rt::SkeletonAnimation* skeleton = go ? go->GetComponent<rt::SkeletonAnimation>() : nullptr;
    if (skeleton && skeleton->FindAnimation(animation)) skeleton->SetAnimation(0, animation, false);
}

}  // namespace

// ---- an entry -------------------------------------------------------------------------------

void Generator::GeneratorProb::SetData(std::string_view entry) {
    const std::vector<std::string_view> fields = LevelText::Split(entry, ',');
    // With fewer than three fields both counts and the percentage stay 0, as does a number that
    // does not read. Example: "BF,5,40" gives category B, isbringdown set, 5 pieces and 40
    // percent.
    if (fields.size() >= 3) {
        maxcount = remaincount = LevelText::ParseInt(fields[1]).value_or(0);
        prob = LevelText::ParseInt(fields[2]).value_or(0);
    }
    std::vector<std::string_view> token = LevelText::Split(fields.empty() ? std::string_view() : fields[0], '.');
    const std::string_view head = token.empty() ? std::string_view() : token.front();
    // A head of another length leaves category 0. GenerateBlock passes over such an entry, but its
    // percentage still adds to the running sum.
    if (head.size() == 2) {
        category = head[0];
        if (category == 'B') {
            blocktype = BoardCellData::ConvertServerTokenToClientEnumForBlock(head[1]);
            isbringdown = head[1] == 'F';
        } else if (category == 'L') {
            blocklayeredtype = BoardCellData::ConvertServerTokenToClientEnumForBlockLayered(head[1]);
        }
    }
    // What follows the head becomes the parameters, so "BX.1.2" hands on "1" and "2". Without any,
    // param stays empty and the creators receive null.
    if (token.size() > 1) param = GameBoardObjectParameter({token.begin() + 1, token.end()});
}

std::string Generator::GeneratorProb::GetIconName() const {
    if (category != 'B' && category != 'L') return {};
    // The kinds' icons are those of the clear targets, shown without a colour.
    CollectData kind;
    // Category and kind are enough for the lookup, so a temporary target stands in for a real one.
    kind._charCategory = category;
    kind._intTypeEnum = category == 'B' ? static_cast<int>(blocktype) : static_cast<int>(blocklayeredtype);
    return kind.GetIconName();
}

rt::SpriteRef Generator::GeneratorProb::GetIconSprite() const {
    const std::string name = GetIconName();
    rt::AssetLoader& loader = rt::AssetLoader::Current();
    if (name.empty() || !loader.HasSprite("ICON_" + name)) return nullptr;
    return loader.LoadSprite("ICON_" + name);
}

// ---- the generator --------------------------------------------------------------------------

Generator::~Generator() { Destroy(); }

void Generator::SetData(Board* board, std::string_view text) {
    const std::vector<std::string_view> parts = LevelText::Split(text, ':');
    const std::vector<std::string_view> position = LevelText::Split(parts.front(), '.');
    const std::optional<int> col = position.size() == 2 ? LevelText::ParseInt(position[0]) : std::nullopt;
    const std::optional<int> row = position.size() == 2 ? LevelText::ParseInt(position[1]) : std::nullopt;
    // The text counts rows from the top and the grid from the bottom, hence the flip: if
    // MAX_BOARD_ROW were 9, text row 0 would be grid row 8.
    BoardCell* cell = board && col && row ? board->getBoardCellByPos(*col, GameEngineConfig::MAX_BOARD_ROW - 1 - *row) : nullptr;
    if (!cell) {
        Brimlet::Debug::LogError("Generator: \"" + std::string(text) + "\" names no cell of the board; it is left out");
        return;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto entry = std::make_unique<GeneratorProb>();
        entry->SetData(parts[i]);
        // The raw pointer is taken before the move empties the local one. It stays valid while the
        // list grows, because the entry itself lives on the heap. With several bring-down entries
        // the last one counts.
        if (entry->isbringdown) {
            _bBringdownGenerator = true;
            bringdownProb = entry.get();
        }
        _listProb.push_back(std::move(entry));
    }
    // The link must stand before SetSkins, which reads the position and drop direction from _bc.
    _bc = cell;
    cell->generator = this;
    cell->isGenerator = true;
    SetSkins();
}

float Generator::AngleOf(const std::string& dropDirection) {
    if (dropDirection == "N") return 180;
    if (dropDirection == "W") return -90;
    if (dropDirection == "E") return 90;
    // Any other letter, the downward direction included, keeps the unrotated pose.
    return 0;
}

void Generator::SetSkins() {
    const float angle = AngleOf(_bc->dropDirection);
    const float x = _bc->displayX, y = _bc->displayY;
    // Subtracting the drop vector moves the effect against the flow: for a vector of (0, -1) it
    // stands 60 above the cell.
    _goEffect.Take("GENERATORACTION", false,
                   {x - kEffectUpstream * static_cast<float>(_bc->v2DropDirectionVector.x),
                    y - kEffectUpstream * static_cast<float>(_bc->v2DropDirectionVector.y), -10},
                   true);
    _goEffect.RotateZ(angle);
    _goGenerator.Take("PRODUCE", false, {x, y, 0}, true);
    _goGenerator.RotateZ(angle);
    _goGenerator.PlayLoop("PRODUCEIDLE");
    const std::size_t n = _listProb.size();
    // The icons are centred on the machine: two stand at -18 and 18, three at -25, 0 and 25, a
    // single one at 0.
    const float first = n == 2 ? -18.0f : n == 3 ? -25.0f : 0.0f;
    const float step = n == 2 ? 36.0f : n == 3 ? 25.0f : 0.0f;
    rt::GameObject* machine = _goGenerator.object();
    for (std::size_t i = 0; i < n; ++i) {
        // As children of the machine the icons turn with it, and the positions below are relative
        // to it.
        rt::GameObject* icon = rt::GameObject::Create("GENERATORICON", machine ? machine->transform() : nullptr);
        icon->AddComponent<rt::SpriteRenderer>()->sprite = _listProb[i]->GetIconSprite();
        icon->transform()->SetLocalPosition({first + step * static_cast<float>(i), 75, -5});
        icon->transform()->SetLocalScale({0.4f, 0.4f, 0.4f});
        _listIcons.emplace_back(icon);
    }
}

BlockBase* Generator::GenerateBlock() {
    GameSoundManager::Instance().PlaySFX(E_SoundType::OBSTACLE_GENERATOR_PLAY, 0);
    SetOnce(_goGenerator, "PRODUCESTART");
    _goEffect.Show(false);
    _goEffect.Show(true);
    // This test also protects the bring-down branch: Destroy clears the entries and bringdownProb
    // but leaves _bBringdownGenerator set.
    if (_listProb.empty()) return nullptr;
    const GameState* state = GameState::Instance();
    // A needed bring-down piece comes before the draw. It ignores the entry's percentage and
    // remaining count and uses up neither.
    if (_bBringdownGenerator && state->isBringDownLevel && state->bringdownCountOnBoard == 0 && state->bringdownRemain > 0 &&
        !state->bringdownCollectedAtThisTurn)
        return MakeBlock(*bringdownProb);
    // The percentages are added up until they reach the drawn number. With entries of 30 and 50, a
    // draw of 30 takes the first, 31 to 80 the second, and a higher one takes none.
    const int drawn = rt::Random::Range(0, 100);
    int sum = 0;
    for (const auto& entry : _listProb) {
        sum += entry->prob;
        // An entry of another category passes the choice on to the next one.
        if (sum < drawn || (entry->category != 'B' && entry->category != 'L')) continue;
        // A used-up entry keeps its share of the draw: it yields nothing instead of passing its
        // chance to the next entry.
        if (entry->remaincount < 1) return nullptr;
        GameSoundManager::Instance().PlaySFX(Brimlet::E_SFX::vm_sfx_obstacle_slot_output);
        if (entry->category == 'B' && !FilterBlock(entry->blocktype)) return nullptr;
        BlockBase* block = MakeBlock(*entry);
        // Counted after the creation, so a kind that could not be made costs nothing.
        if (block) entry->remaincount -= 1;
        return block;
    }
    return nullptr;
}

BlockBase* Generator::MakeBlock(const GeneratorProb& entry) const {
    GameBoardManager& factory = GameBoardManager::Instance();
    const GameBoardObjectParameter* param = entry.param ? &*entry.param : nullptr;
    if (entry.category == 'B') return factory.AllocBlock(entry.blocktype, param);
    // Every layer entry makes ice, whatever its letter: the letter chooses only the icon.
    BlockBase* block = factory.AllocBlock(E_Blocktype::NORMAL, nullptr);
    // The entry's parameters go to the ice, while the block under it is made without any.
    if (BlockLayeredBase* ice = block ? factory.AllocBlockLayeredBase(E_BlockLayeredType::ICE, param) : nullptr)
        block->AttachBlockLayered(ice);
    return block;
}

bool Generator::FilterBlock(E_Blocktype kind) const {
    // The limits below concern bring-down pieces alone; with a bringdownMax of 2 and two on the
    // board, no further one comes.
    if (kind != E_Blocktype::BRINGDOWN) return true;
    const GameState* state = GameState::Instance();
    return !state->bringdownCollectedAtThisTurn && state->bringdownCountOnBoard < state->bringdownMax &&
           (!state->isBringDownLevel || state->bringdownRemain >= 0);
}

void Generator::Destroy() {
    if (_bc) {
        _bc->generator = nullptr;
        _bc = nullptr;
    }
    _listProb.clear();
    bringdownProb = nullptr;
    // The icons hang under the machine and must go before it is released, or they would be given
    // back attached to it. A handle whose object is already gone yields null.
    for (const auto& icon : _listIcons)
        if (rt::GameObject* go = icon.Get()) rt::Destroy(go);
    _listIcons.clear();
    _goGenerator.Release();
    _goEffect.Release();
}
