// The plain coloured piece that matches; colour 0 asks for a colour drawn from the level's
// drop table.
#pragma once

#include "puzzle/pieces/BlockBase.h"

class NormalBlock : public BlockBase {
public:
    NormalBlock();

    void SetParam(const GameBoardObjectParameter* param) override;
    void SetSkin() override;
    std::string GetSkinName() const override { return _property->skinnamebase; }
    /// After the colour was changed in place: a fresh visual in the new colour, at the cell.
    void RefreshSkin() override;
    void PlayExternalPopAnimation() override;

    /// The skeleton skin of the colour; any colour outside 2 to 6 shows red.
    std::string GetSubSkinName() const;

private:
    void ShowColour();
};
