// The jack-in-the-box, drawn as a truck facing one of four ways. Hits do not break it: each
// loads one cell of travel. In the obstacle turn a loaded truck drives cell by cell, flattening
// what stands ahead and leaving a plain piece of its colour in every cell it leaves; a blocked
// truck is collected, drives off the board and is disposed.
#pragma once

#include <memory>
#include <string>

#include "puzzle/pieces/BlockBase.h"

namespace Brimlet {
class PoolItemContainer;
}

/// A column and row step.
struct JackInTheBoxStep {
    int x = 0;
    int y = 0;
    bool operator==(const JackInTheBoxStep&) const = default;
};

class JackInTheBoxBlock : public BlockBase {
public:
    /// The furthest the collected truck drives off, in board units.
    static constexpr float kDriveOffDistance = 1920;

    JackInTheBoxBlock();

    void Destroy() override;
    /// The base assignment, then the direction from S.
    void SetParam(const GameBoardObjectParameter* param) override;
    void UpdateObstacelActionState(float delta) override;
    /// Its cell was left before, except when a big plate removes it where it stands.
    void SetTerminate(bool iscollect) override;
    void SetPop(bool, bool) override { Collect(); }
    void SetPopByLineRemove(bool) override { Collect(); }
    void SetPopByBomb(bool) override { Collect(); }
    void SetPopByBomb2(bool) override { Collect(); }
    void SetPopByFinale() override { Collect(); }
    void SetPopByMarble() override { Collect(); }
    void SetPopByRainbow() override { Collect(); }
    void SetPopByHammer() override { Collect(); }
    void SetAffectedByNear() override;
    void OnAnimationCompleteForSkeleton() override;
    std::string GetIdleAnimationName() const override { return _property->animation_idle + "_" + std::to_string(distance); }
    std::string GetIdleAnimationForSkeleton() const override { return _strAnimationBase + _property->animation_idle; }
    std::string GetPopAnimationNameFroSkeleton() const override { return _strAnimationBase + _property->animation_pop + "1"; }

    /// One hit: one more cell of travel; a truck at rest that cannot move is collected at once.
    void Collect();
    void CheckPreCollect();
    void SetReady(bool value);
    /// Its obstacle turn; true when it acted.
    bool Run();
    void PlayMoveAnimation();
    /// One cell of the drive; false when the truck stops.
    bool CheckAndMove();
    void MoveToTargetPosition(BoardCell* target);
    void CreateNewNormalBlockOnOldPosition(BoardCell* old);
    /// The trucks ahead, all driving, lead back to this one.
    bool CheckDeadLockSituation(BoardCell* target) const;
    bool IsTargetJackIntheBoxNotTowardsMe(const BoardCell* target) const;
    /// The cell ahead of the truck's cell, or none.
    BoardCell* GetNextTarget() const;

    JackInTheBoxStep direction() const { return _v2Direction; }
    int count() const { return _intCount; }
    bool reachedDeadEnd() const { return _bReachDeadEnd; }
    bool alreadyCollected() const { return _bAlreadyCollected; }
    bool finishStepDone() const { return _bFinishStepDone; }
    rt::GameObject* readyEffect() const { return _goReadyEffect.Get(); }

    std::string _strAnimationBase;

private:
    enum class CollectStep { NONE, POP2, POP1 };

    void SetDirectionVector();
    void StartCollectStep();
    void StartPreCollectStep();
    /// Reports the truck and plays its first collect animation.
    void BeginCollectSteps();
    void PlayCollectStep(CollectStep step, const std::string& animation);
    void OnCollectStepComplete();
    /// The end of the collect steps after a drive, and the whole of them for a truck collected
    /// on the spot at its next turn: off the board in its direction.
    void DriveOff();
    void StopReadyLoop() const;

    JackInTheBoxStep _v2Direction;
    int _intCount = 0;
    std::shared_ptr<Brimlet::PoolItemContainer> _picReadyEffect;
    rt::Handle<rt::GameObject> _goReadyEffect;
    bool _bReachDeadEnd = false;
    bool _bFinishStepDone = false;
    bool _bAlreadyCollected = false;
    CollectStep _collectStep = CollectStep::NONE;
};
