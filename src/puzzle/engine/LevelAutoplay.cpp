#include "puzzle/engine/LevelAutoplay.h"

#include "puzzle/engine/Board.h"
#include "puzzle/engine/BoardDump.h"
#include "puzzle/engine/GameEngine.h"
#include "puzzle/engine/GameState.h"
#include "puzzle/engine/HintModule.h"
#include "puzzle/pieces/BlockBase.h"
#include "puzzle/pieces/GameBoardManager.h"
#include "puzzle/skills/GameSkillManager.h"

using State = GameEngine::E_EngineState;

bool LevelAutoplay::ended() const { return _engine.state() == State::END; }

void LevelAutoplay::Mix(const std::string& text) {
    // FNV-1a: the same on every platform and build.
    for (unsigned char c : text) {
        _hash ^= c;
        _hash *= 1099511628211ull;
    }
}

bool LevelAutoplay::ReadyToMove() const {
    const HintModule* hint = _engine.hint();
    return _engine.state() == State::USERTURN && !_engine.popupOpened() && _engine.isCalledAfterStabilized &&
           !_engine.isNeededToCheckSwappable && _engine.IsAbleToMoveBlock() && hint && !hint->dirty() && _engine.IsBoardStable(0);
}

bool LevelAutoplay::Step() {
    if (watchdogFired()) return false;
    if (ended()) {
        if (!_endMixed) {
            _endMixed = true;
            Mix("end " + _engine.endReason() + " " + std::to_string(_movesUsed));
        }
        return false;
    }
    if (++_idle >= _watchdogSteps) return Hold();
    if (ReadyToMove()) {
        // The engine knows only that a move is left: the move to play is searched as the hint
        // would show it.
        HintModule& hint = *_engine.hint();
        if (!hint.SetHint(*_engine.board()) || !hint.current()->from) return true;
        const HintSet& move = *hint.current();
        Mix(std::to_string(_steps) + "\n" + BoardDump::Dump(*_engine.board()));
        const int before = GameState::Instance()->CurrentMove();
        // As a finger would: a swipe from one cell to the other, or a tap on the special piece.
        BoardCell* from = move.from;
        BoardCell* to = move.to;
        _engine.HandleMobileTouchBegan(from);
        if (to)
            _engine.HandleMobileTouchMoved(to);
        else
            _engine.HandleMobileTouchEnded(from);
        ++_steps;
        _stepHashes.push_back(_hash);
        // Only a move that counts resets the watchdog: a gesture the engine refuses again and
        // again is a stuck run too.
        if (GameState::Instance()->CurrentMove() < before) {
            ++_movesUsed;
            _idle = 0;
        }
        return true;
    }
    return true;
}

bool LevelAutoplay::Hold() {
    int unstable = 0;
    for (const auto& block : GameBoardManager::Instance().blocks())
        if (!block->IsStableState()) ++unstable;
    _held = "state " + std::to_string(static_cast<int>(_engine.state())) + ", " +
            std::to_string(GameSkillManager::Instance().skills().size()) + " skills, " + std::to_string(unstable) +
            " unstable pieces";
    return false;
}

std::string LevelAutoplay::Outcome() const {
    if (watchdogFired()) return "stuck (" + _held + ")";
    if (!ended()) return "running";
    if (_engine.endReason() == "cleared") return "cleared";
    return "failed (" + _engine.endReason() + ")";
}
