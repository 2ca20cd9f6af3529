// A gold bar: a rectangle of cells lying on the tiles, under their grass and under the blocks.
// It is released (collected) once none of its cells is covered: no tile of it carries a layer
// and no jack-in-the-box stands on it. Then it flies to its goal icon, counts for the clear
// target of category "M", and the blocks on it pop.
#pragma once

#include <string>
#include <vector>

#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/engine/BoardCell.h"
#include "puzzle/pieces/AbstractGameBoardObject.h"
#include "puzzle/pieces/BoardObjectProperties.h"
#include "runtime/tween/Tween.h"

class Board;

/// The record of the gold bar's visual and animation names.
class GoldBarProperty : public BoardObjectPropertyBase {
public:
    GoldBarProperty() {
        skinnamebase = "HIDDEN_OBJECT";
        iconnamebase = "HIDDEN_OBJECT";
        animation_make = "GEN";
    }
};

class GoldBar : public AbstractGameBoardObject {
public:
    GoldBar() = default;
    ~GoldBar() override;

    /// Covers the columns pivot … pivot + sizeX − 1 and, from the pivot's row, sizeY rows
    /// downwards; listens to the used cells and points every covered cell at the bar.
    void SetData(Board* board, BoardCell* pivot, int sizeX, int sizeY);

    bool IsCleared() const { return _bReleased; }
    /// The tile layers over the bar add up to more health than it has cells.
    bool IsCovered() const;
    rt::Vec2 GetSize() const { return {static_cast<float>(_v2Size[0]), static_cast<float>(_v2Size[1])}; }

    /// The cell listeners: both run the release test.
    void OnCoverRemoved(BoardCell* cell, AbstractGameBoardObject* data);
    void OnJackInTheBoxRemoved(BoardCell* cell, AbstractGameBoardObject* data);
    /// Releases the bar unless one of its cells is still covered, which marks it partially
    /// appeared; nothing once released.
    void CheckRelease();
    /// A tile of it carries a layer or a jack-in-the-box stands on it.
    bool HasCover() const;
    /// The release: counted on the pivot cell, the visual back to the pool, the blocks on it pop.
    void Clear();
    /// Scales the visual up with a bounce and back.
    void PlayShake();

    // The root object's operations; the bar's set-up is SetData.
    void Destroy() override;
    void SetParam(const GameBoardObjectParameter*) override {}
    void SetSkin() override {}
    std::string GetSkinName() const override { return _property.skinnamebase; }
    void UpdateMe(float) override {}

    const std::vector<BoardCell*>& cells() const { return _listBoardCells; }
    BoardCell* pivot() const { return _pivot; }

    E_MissionType type = E_MissionType::GOLDBAR;
    int color = 0;
    float scale = 1;
    float rotation = 0;
    bool isPartiallyAppered = false;
    bool isSingleSize = false;
    std::string sizestr;

private:
    struct Listening {
        BoardCell* cell;
        rt::EventToken cover;
        rt::EventToken jack;
    };

    void StopShake();

    GoldBarProperty _property;
    BoardCell* _pivot = nullptr;
    std::vector<BoardCell*> _listBoardCells;
    std::vector<BoardCell*> _listCoveredCells;  ///< every cell it lies under, used or not
    std::vector<Listening> _listening;
    Board* _board = nullptr;
    bool _bReleased = false;
    int _v2Size[2] = {0, 0};
    rt::TweenHandle _shakeUp;
    rt::TweenHandle _shakeBack;
};
