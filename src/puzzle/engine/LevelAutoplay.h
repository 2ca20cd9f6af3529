// Plays a started level with the hint search as the player: on each user turn, once the board
// rests and the best move is known, it swipes that move. It keeps a hash of the run (the board
// before every move and the end) so two runs of one level and seed can be compared, and a
// watchdog that gives up on a board that never settles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GameEngine;

class LevelAutoplay {
public:
    /// Frames without a move that counts before the watchdog fires.
    static constexpr int kWatchdogSteps = 6000;

    explicit LevelAutoplay(GameEngine& engine, int watchdogSteps = kWatchdogSteps)
        : _engine(engine), _watchdogSteps(watchdogSteps) {}

    /// Called after every frame: plays the hint's move when the player may move. False once
    /// the run is over (the level ended or the watchdog fired).
    bool Step();

    bool ended() const;
    bool watchdogFired() const { return !_held.empty(); }
    /// What held a board that never settled: the state, the running skills, the unstable pieces.
    const std::string& held() const { return _held; }
    int movesUsed() const { return _movesUsed; }
    /// Moves played so far (a move that costs nothing counts too).
    int steps() const { return _steps; }
    uint64_t hash() const { return _hash; }
    /// The hash as it stood after each move was played, to tell where two runs part.
    const std::vector<uint64_t>& stepHashes() const { return _stepHashes; }
    /// "cleared", "failed (reason)" or "stuck (what held it)".
    std::string Outcome() const;

private:
    void Mix(const std::string& text);
    bool ReadyToMove() const;
    bool Hold();

    GameEngine& _engine;
    int _watchdogSteps;
    int _idle = 0;
    int _movesUsed = 0;
    int _steps = 0;
    bool _endMixed = false;
    uint64_t _hash = 14695981039346656037ull;
    std::string _held;
    std::vector<uint64_t> _stepHashes;
};
