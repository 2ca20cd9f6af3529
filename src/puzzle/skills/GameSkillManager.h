// The owner of every running skill: creates skills through its add operations, steps them once
// per fixed engine step, removes the finished ones after the pass, and tells the engine whether
// the board is settled and whether the player may move. Also the choice of a skill for a special
// piece that pops by itself and for a swapped pair of special pieces.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "puzzle/engine/BoardObjectTypes.h"
#include "puzzle/skills/GameSkillBase.h"
#include "runtime/Math.h"

class BringdownBlock;
class ColorBombProjectile;
class RainbowBlock;

/// The combination a swapped pair makes, in the order the tests run; NONE for an ordinary swap.
enum class E_SkillCombination {
    NONE = 0,
    DOUBLE_WILD = 1,
    WILD = 2,
    DOUBLE_TWO_BY_TWO = 3,
    TWO_BY_TWO = 4,
    DOUBLE_THREE_BY_THREE = 5,
    THREE_BY_THREE_PLUS_FOUR_BY_ONE = 6,
    DOUBLE_FOUR_BY_ONE = 7,
};

class GameSkillManager : public Brimlet::Singleton<GameSkillManager> {
public:
    /// Makes the lists; later calls change nothing.
    void Init();
    /// Destroys every running skill in list order and empties the list; nothing before Init.
    void Clear();
    /// One pass: the skills listed when it begins, in order; then those that finished are removed
    /// and destroyed in list order. Skills added during the pass are first updated in the next.
    void UpdateMe(float delta_);

    /// No skill runs.
    bool IsStable() const { return _listSkills.empty(); }
    /// Exactly one skill runs.
    bool IsLastSkill() const { return _listSkills.size() == 1; }
    /// No rainbow skill runs: the exact classes SkillRainbow3, SkillWildCombination and
    /// SkillDoubleWildCombination hold the player's input; every other skill lets them move.
    bool IsStableToMove() const;

    /// The skill of a special piece that pops by itself on its cell; other kinds add none.
    void AddSpecialPopSkill(Board* board_, BoardCell* cell_, BlockBase* block_);
    /// The combination of the pair of a swap from `first` to `second`, without adding it.
    static E_SkillCombination FindCombination(const BoardCell* first, const BoardCell* second);
    /// Adds the pair's combination skill (master the piece of `first`, slave that of `second`);
    /// false, adding nothing, when the pair makes none.
    bool AddCombinationSkill(Board* board_, BoardCell* first, BoardCell* second);

    // Each creates its skill on the board, sets it up, lists it, ignites it, then adds the
    // effects and the board shake its row names.
    void AddLineRemoveSkill(Board* board_, BoardCell* origin_, E_SkillLDirection dir_, bool iscarpet_, float speed_,
                            float delay_, bool ignoreOrigin_, bool ignoreShield_, bool isscissor);
    /// North then south; the vertical line effect unless `noeffect_`, and always a shake of 5.
    void AddVerticalRemoveSkill(Board* board_, BoardCell* origin_, bool noeffect_, bool iscarpet_, float speed_,
                                float delay_, bool ignoreOrigin_, bool ignoreShield_, bool isscissor);
    /// West then east; the horizontal line effect unless `noeffect_`, and always a shake of 5.
    void AddHorizontalRemoveSkill(Board* board_, BoardCell* origin_, bool noeffect_, bool iscarpet_, float speed_,
                                  float delay_, bool ignoreOrigin_, bool ignoreShield_, bool isscissor);
    void AddBombSkill(Board* board_, BoardCell* origin_, bool noeffect_, bool iscarpet_);
    void AddBombSkill2(Board* board_, BoardCell* origin_, bool iscarpet_);
    void AddBonusBombSkill(Board* board_, BoardCell* origin_);
    void AddRainbowSkill(Board* board_, BoardCell* origin_, RainbowBlock* block_, bool iscarpet_);
    void AddWildCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddDoubleWildCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddWildCombinationProjectileSkill(Board* board_, rt::Vec2 origin_, BlockBase* target_, E_Blocktype specialtype,
                                           bool iscarpet_);
    ColorBombProjectile* AddColorBombProjectileSkill(Board* board_, rt::Vec2 origin_, BlockBase* target_,
                                                     E_Blocktype type_, int color_);
    void AddBringDownColorBombSkill(Board* board_, BoardCell* origin_, BringdownBlock* block_);
    void AddThreeByThreePlusFourByOneCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddDoubleThreeByThreeCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddDoubleFourByOneCOmbinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddDoubleTwoByTwoCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddTwoByTwoCombinationSkill(Board* board_, BlockBase* master_, BlockBase* slave_);
    void AddTwoByTwoCombinationProjectileSkill(Board* board_, BoardCell* origin_, E_Blocktype combinedtype_,
                                               bool iscarpet_);
    void AddTwoByTwoProjectileSkill(Board* board_, BoardCell* origin_, bool afterblow, bool iscarpet_);
    void AddNormalPlaneSkill(Board* board_, BoardCell* origin_, bool iscarpet_, bool noeffect_);
    void AddApplyBoosterSkill(Board* board_);
    void AddShowingGravitySkill(Board* board_);
    /// No skill: grants the extra moves earned before the level.
    void AddApplyExtraMove();

    /// Lists a skill made elsewhere and ignites it.
    template <class Skill>
    Skill* AddSkill(std::shared_ptr<Skill> skill) {
        _listSkills.push_back(skill);
        skill->Ignite();
        return skill.get();
    }

    /// The running skills in the order they were added.
    const std::vector<std::shared_ptr<GameSkillBase>>& skills() const { return _listSkills; }
    bool inited() const { return _bInited; }

private:
    bool _bInited = false;
    std::vector<std::shared_ptr<GameSkillBase>> _listSkills;
    std::vector<std::shared_ptr<GameSkillBase>> _listSkillsToDispose;
};
