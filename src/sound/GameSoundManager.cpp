/*
 * Turns a sound kind into an effect and passes it to the puzzle template's effect channel. The
 * play and stop calls that take a kind go through Choose, which checks the range, has the table
 * built on first use and returns an effect or nothing. The overloads that take an effect skip the
 * table and ask SoundManager for the channel on each call.
 */
#include "sound/GameSoundManager.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "sound/SoundManager.h"

using Brimlet::E_SFX;

void GameSoundManager::Init() {
    if (_bInited) return;
    InitSoundLIst();
    _bInited = true;
}

void GameSoundManager::InitSoundLIst() {
    // Value 0 is vm_sfx_block_combo_1, a real effect and not NONE, which is -1.
    _listESFX = {};  // kinds without an entry keep value 0
    // The index is not checked here, so a kind set below must lie before END_OF_ENUM.
    const auto set = [this](E_SoundType kind, E_SFX sfx) { _listESFX[static_cast<size_t>(kind)] = sfx; };
    set(E_SoundType::BLOCK_DROP, E_SFX::kx_sfx_block_common_drop);
    set(E_SoundType::BLOCK_MISS, E_SFX::kx_sfx_block_common_miss);
    set(E_SoundType::BLOCK_MOVE, E_SFX::kx_sfx_common_pop_in);
    set(E_SoundType::BLOCK_MATCH_THREE, E_SFX::kx_sfx_block_normal_match_3);
    set(E_SoundType::BLOCK_MATCH_SPECIAL, E_SFX::kx_sfx_block_special_match);
    set(E_SoundType::BLOCK_PLANE_POP, E_SFX::kx_sfx_block_special_2x2_end);
    set(E_SoundType::BLOCK_PLANE_LAUNCH, E_SFX::kx_sfx_block_special_2x2_start);
    set(E_SoundType::BLOCK_BOMB_POP, E_SFX::kx_sfx_block_special_3x3);
    set(E_SoundType::BLOCK_LINE_POP, E_SFX::kx_sfx_block_special_4x1);
    set(E_SoundType::BLOCK_WILD_PLAY, E_SFX::kx_sfx_block_special_5x1_start);
    set(E_SoundType::BLOCK_WILD_POP, E_SFX::kx_sfx_block_special_5x1_end);
    set(E_SoundType::BLOCK_WILD_TARGETING, E_SFX::kx_sfx_block_special_5x1_proceed);
    set(E_SoundType::BLOCK_COMBINATION_MATCH, E_SFX::kx_sfx_block_special_match);
    set(E_SoundType::BLOCK_COMBINATION_DOUBLE_3X3, E_SFX::kx_sfx_block_special_3x3_3x3);
    set(E_SoundType::BLOCK_COMBINATION_DOUBLE_5X1, E_SFX::kx_sfx_block_special_5x1_5x1);
    set(E_SoundType::BLOCK_COMBINATION_3X3_4X1, E_SFX::kx_sfx_block_special_3x3_4x1);
    set(E_SoundType::OBSTACLE_CUSION_POP, E_SFX::kx_sfx_obstacle_cusion_destroy);
    set(E_SoundType::OBSTACLE_GLASS_POP, E_SFX::kx_sfx_obstacle_glass_tile_brake);
    set(E_SoundType::OBSTACLE_HIDDEN_COLLECT, E_SFX::kx_sfx_obstacle_hidden_trophy_pop);
    set(E_SoundType::OBSTACLE_TRUCK_MOVE, E_SFX::kx_sfx_obstacle_ice_cream_truck_move);
    set(E_SoundType::OBSTACLE_TRUCK_ON, E_SFX::kx_sfx_obstacle_ice_cream_truck_on);
    set(E_SoundType::OBSTACLE_TRUCK_OUT, E_SFX::kx_sfx_obstacle_ice_cream_truck_out_1);
    set(E_SoundType::OBSTACLE_TRUCK_OUT2, E_SFX::kx_sfx_obstacle_ice_cream_truck_out_2);
    set(E_SoundType::OBSTACLE_ICE_POP, E_SFX::kx_sfx_obstacle_ice_destroy);
    set(E_SoundType::OBSTACLE_LIPSTICK_COLLECT, E_SFX::kx_sfx_obstacle_lipstick_destroy);
    set(E_SoundType::OBSTACLE_BRINGDOWN_POP, E_SFX::kx_sfx_obstacle_manicure);
    set(E_SoundType::OBSTACLE_GENERATOR_PLAY, E_SFX::vm_sfx_obstacle_slot_roll);
    set(E_SoundType::OBSTACLE_ROPE_POP, E_SFX::kx_sfx_obstacle_rope_cut);
    set(E_SoundType::OBSTACLE_SAND_POP, E_SFX::kx_sfx_obstacle_sand_destroy);
    set(E_SoundType::OBSTACLE_SAND_MAKE, E_SFX::kx_sfx_obstacle_sand_flow);
    set(E_SoundType::OBSTACLE_WOODBOX_POP, E_SFX::kx_sfx_obstacle_wooden_box_destroy);
    set(E_SoundType::SHOW_GRAVITY, E_SFX::kx_sfx_obstacle_gravity);
    set(E_SoundType::SLIDE_SHUFFLE, E_SFX::kx_sfx_block_normal_shuffle);
}

std::optional<E_SFX> GameSoundManager::Choose(E_SoundType type_, int param_) {
    const int kind = static_cast<int>(type_);
    if (kind < 0 || static_cast<size_t>(kind) >= kKinds) {
        // insert reports true only for a value not yet in the set, so a bad kind requested every
        // frame logs a single warning.
        if (reported_.insert(kind).second)
            Brimlet::Debug::LogWarning(Brimlet::Format("sound kind {0} has no effect; nothing plays", kind));
        return std::nullopt;
    }
    // A play before the engine's set-up builds the table itself.
    Init();
    // Both branches read the same table entry: BLOCK_DROP with parameter 0 or 2 gives
    // kx_sfx_block_common_drop.
    return param_ != 0 ? ApplyParam(type_, param_) : _listESFX[static_cast<size_t>(kind)];
}

// Can be called without Choose, so it has its own range check: a negative kind turns into a huge
// size_t and fails the one comparison. It does not build the table, so Init must have run before a
// direct call.
E_SFX GameSoundManager::ApplyParam(E_SoundType type_, int) {
    const auto kind = static_cast<size_t>(type_);
    return kind < kKinds ? _listESFX[kind] : E_SFX::NONE;
}

void GameSoundManager::PlaySFX(E_SoundType type_, int param_) {
    if (auto sfx = Choose(type_, param_)) PlaySFX(*sfx);
}

void GameSoundManager::PlaySFXLoop(E_SoundType type_, int param_) {
    if (auto sfx = Choose(type_, param_)) PlaySFXLoop(*sfx);
}

void GameSoundManager::StopSFXLoop(E_SoundType type_, int param_) {
    // Loops are kept by effect, not by kind. BLOCK_MATCH_SPECIAL and BLOCK_COMBINATION_MATCH both
    // map to kx_sfx_block_special_match, so stopping one also ends a loop started through the
    // other.
    if (auto sfx = Choose(type_, param_)) StopSFXLoop(*sfx);
}

void GameSoundManager::PlaySFX(E_SFX type_) { Brimlet::SoundManager::Instance()->game().sfx().Play(type_); }
void GameSoundManager::PlaySFXLoop(E_SFX type_) { Brimlet::SoundManager::Instance()->game().sfx().PlayLoop(type_); }
void GameSoundManager::StopSFXLoop(E_SFX type_) { Brimlet::SoundManager::Instance()->game().sfx().StopLoop(type_); }
