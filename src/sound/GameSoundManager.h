// Plays the puzzle's sound kinds as the puzzle template's effects, through one fixed table, on
// its effect channel: an effect plays at most once per frame and loops at most once. Kinds
// without an entry of their own keep the first effect; a kind outside the table plays nothing.
#pragma once

#include <array>
#include <optional>
#include <set>

#include "foundation/Singleton.h"
#include "sound/E_SoundType.h"
#include "sound/SoundEnums.h"

class GameSoundManager : public Brimlet::Singleton<GameSoundManager> {
public:
    virtual ~GameSoundManager() = default;

    /// Builds the table once; later calls change nothing.
    void Init();
    virtual void InitSoundLIst();

    /// The parameter (a box's health) does not change the effect.
    void PlaySFX(E_SoundType type_, int param_);
    Brimlet::E_SFX ApplyParam(E_SoundType type_, int param_);
    void PlaySFX(Brimlet::E_SFX type_);
    void PlaySFXLoop(E_SoundType type_, int param_);
    void StopSFXLoop(E_SoundType type_, int param_);
    void PlaySFXLoop(Brimlet::E_SFX type_);
    void StopSFXLoop(Brimlet::E_SFX type_);

private:
    static constexpr size_t kKinds = static_cast<size_t>(E_SoundType::END_OF_ENUM);
    /// The kind's effect; none (logged once per value) for a kind outside the table.
    std::optional<Brimlet::E_SFX> Choose(E_SoundType type_, int param_);

    bool _bInited = false;
    std::array<Brimlet::E_SFX, kKinds> _listESFX{};
    std::set<int> reported_;
};
