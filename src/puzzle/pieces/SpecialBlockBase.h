// The special pieces: line pieces, bombs, rainbow and boomerang. A special piece does nothing by
// itself; when it pops it asks the board for its skill, at once or when its popping ends.
#pragma once

#include "puzzle/pieces/BlockBase.h"

class SpecialBlockBase : public BlockBase {
public:
    void SetPoppingState() override;
    void SetPoppingStateComplete() override;
    void SetPopByUser() override { BlockBase::SetPopByUser(); }

    /// A tap fires the piece.
    bool IsActivatableByDoubleClick() const;
    /// The skill fires when the popping ends instead of when it starts.
    bool IsPostAffect() const;

    float _specialBlcokDelay = 0;

protected:
    const SpecialBlockPropertyBase* special() const { return dynamic_cast<const SpecialBlockPropertyBase*>(_property); }
    /// The base skin; once the level has started, the make sound and animation.
    void SetSkinWithMake();
};

class VerticalBlock : public SpecialBlockBase {
public:
    VerticalBlock();
    void SetSkin() override { SetSkinWithMake(); }
};

class HorizontalBlock : public SpecialBlockBase {
public:
    HorizontalBlock();
    void SetSkin() override { SetSkinWithMake(); }
};

class BombBlock : public SpecialBlockBase {
public:
    BombBlock();
    void SetSkin() override { SetSkinWithMake(); }
};

class BonusBombBlock : public SpecialBlockBase {
public:
    BonusBombBlock();
    void SetPopByEngine() override { SetPop(false, false); }
};

class BigBonusBombBlock : public SpecialBlockBase {
public:
    BigBonusBombBlock();
    void SetPopByEngine() override { SetPop(false, false); }
};

class RainbowBlock : public SpecialBlockBase {
public:
    RainbowBlock();
    void SetParam(const GameBoardObjectParameter* param) override;
    void SetSkin() override { SetSkinWithMake(); }
    void SetSwapStateComplete() override;
    // Hits by skills and other causes ignite it; a tap, a combination and a match use the base.
    void SetPopByLineRemove(bool iscarpet) override;
    void SetPopByBomb(bool) override { IgniteBySkill(); }
    void SetPopByBomb2(bool iscarpet) override;
    void SetPopByFinale() override { IgniteBySkill(); }
    void SetPopByMarble() override { IgniteBySkill(); }
    void SetPopByRainbow() override { IgniteBySkill(); }
    void SetPopBySkill() override { IgniteBySkill(); }
    void SetPopByHammer() override { IgniteBySkill(); }
    void SetPopByETC() override { IgniteBySkill(); }
    /// Fires with a colour drawn from the level's drop table and stays held by its skill.
    void IgniteBySkill();
    /// Called by the rainbow skill when it ends; only the first call counts.
    void SetDone();

    bool isDone = false;
};

class BoomerangBlock : public SpecialBlockBase {
public:
    BoomerangBlock();
    void SetSkin() override { SetSkinWithMake(); }
};
