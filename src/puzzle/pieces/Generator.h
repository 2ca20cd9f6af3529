// A generator: a production machine on a cell where new blocks enter the board. Each time the
// refill makes a block there it asks the generator first, which may give a block of one of its
// entries (a count of them and a percentage each), or a bring-down piece when the level needs
// one, or nothing, in which case the refill makes its usual block.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/GameBoardObjectParameter.h"
#include "puzzle/skills/SkillVisual.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"
#include "runtime/render/Sprite.h"

class BlockBase;
class Board;
class BoardCell;

class Generator {
public:
    /// One production entry: a kind, how many of it may still come, and its percentage.
    class GeneratorProb {
    public:
        /// Reads "token,count,percent"; the token is two letters (category, kind) and optional
        /// parameters joined by ".".
        void SetData(std::string_view entry);
        /// The icon name of the entry's kind; empty for a kind without one.
        std::string GetIconName() const;
        /// The sprite "ICON_" + the icon name; none when there is no such sprite.
        rt::SpriteRef GetIconSprite() const;

        char category = 0;
        E_Blocktype blocktype = E_Blocktype::NONE;
        E_BlockLayeredType blocklayeredtype = E_BlockLayeredType::NONE;
        std::optional<GameBoardObjectParameter> param;
        int maxcount = 0;
        int remaincount = 0;
        int prob = 0;
        bool isbringdown = false;
    };

    Generator() = default;
    ~Generator();
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    /// Parses "col.row:entry:entry…" (row counted from the top), links the cell both ways and
    /// builds the visuals. A position off the board links nothing.
    void SetData(Board* board, std::string_view text);
    /// The block to enter the board on the cell, or none; the machine plays on every call.
    BlockBase* GenerateBlock();
    /// Whether a block of the kind may be produced now.
    bool FilterBlock(E_Blocktype kind) const;
    /// Unlinks the cell, clears the entries and gives the visuals back.
    void Destroy();

    BoardCell* cell() const { return _bc; }
    const std::vector<std::unique_ptr<GeneratorProb>>& entries() const { return _listProb; }
    bool isBringdownGenerator() const { return _bBringdownGenerator; }
    /// The machine and the action effect; the icons stand under the machine.
    const SkillVisual& machine() const { return _goGenerator; }
    const SkillVisual& actionEffect() const { return _goEffect; }
    const std::vector<rt::Handle<rt::GameObject>>& icons() const { return _listIcons; }

    /// The angle of the machine for a drop direction letter.
    static float AngleOf(const std::string& dropDirection);

private:
    void SetSkins();
    BlockBase* MakeBlock(const GeneratorProb& entry) const;

    BoardCell* _bc = nullptr;
    std::vector<std::unique_ptr<GeneratorProb>> _listProb;
    bool _bBringdownGenerator = false;
    GeneratorProb* bringdownProb = nullptr;
    SkillVisual _goGenerator;
    SkillVisual _goEffect;
    std::vector<rt::Handle<rt::GameObject>> _listIcons;
};
