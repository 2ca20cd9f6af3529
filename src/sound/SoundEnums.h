// The clips of the sound templates, addressed by enumeration value: each value is the index of
// its clip in the template's list, and each member carries the name of its clip. NONE (-1) is no
// clip.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "assets/AssetNames.h"
#include "foundation/EnumHelper.h"

namespace Brimlet {

/// The puzzle template's music.
enum class E_BGM : int32_t { NONE = -1, qvr_bgm_in, qvr_jingle_level_clear, kx_bgm_ingame_playing_1 };
/// The lobby template's music.
enum class E_LobbyBGM : int32_t { NONE = -1, qvr_bgm_lobby, qvr_bgm_title, jd_final_scene_bgm };
enum class E_Jingle : int32_t { NONE = -1 };
enum class E_LobbyJingle : int32_t { NONE = -1 };

/// The lobby template's effects.
enum class E_LobbySFX : int32_t {
    NONE = -1,
    qvr_back_button_click,
    qvr_common_button_click,
    qvr_ui_coin_collect,
    qvr_ui_coin_use,
    qvr_ui_prop_choose_click,
    qvr_ui_prop_install,
    jd_tutorial_room_enter,
};

/// The puzzle template's effects.
enum class E_SFX : int32_t {
    NONE = -1,
    vm_sfx_block_combo_1,
    vm_sfx_block_combo_2,
    vm_sfx_block_combo_3,
    vm_sfx_block_combo_4,
    vm_sfx_block_combo_5,
    vm_sfx_block_combo_6,
    vm_sfx_block_combo_7,
    vm_sfx_block_combo_8,
    vm_sfx_level_mission_collect_spot,
    vm_sfx_loading_rolling,
    vm_sfx_obstacle_jelly_destroy_1,
    vm_sfx_obstacle_jelly_destroy_2,
    vm_sfx_obstacle_jelly_destroy_3,
    vm_sfx_obstacle_jelly_destroy_4,
    vm_sfx_obstacle_slot_output,
    vm_sfx_obstacle_slot_roll,
    vm_sfx_piggybank_reserves,
    vm_sfx_toast_combo_1,
    vm_sfx_toast_combo_2,
    vm_sfx_toast_combo_3,
    vm_sfx_toast_combo_4,
    zq_sfx_common_button,
    kx_bgm_ingame_finale_end,
    kx_sfx_block_common_drop,
    kx_sfx_block_common_miss,
    kx_sfx_block_normal_match_3,
    kx_sfx_block_normal_shuffle,
    kx_sfx_block_special_2x2_end,
    kx_sfx_block_special_2x2_start,
    kx_sfx_block_special_3x3,
    kx_sfx_block_special_3x3_3x3,
    kx_sfx_block_special_3x3_4x1,
    kx_sfx_block_special_4x1,
    kx_sfx_block_special_5x1_5x1,
    kx_sfx_block_special_5x1_end,
    kx_sfx_block_special_5x1_proceed,
    kx_sfx_block_special_5x1_start,
    kx_sfx_block_special_match,
    kx_sfx_buy_booster_item,
    kx_sfx_buy_ingame_item,
    kx_sfx_coin_earn,
    kx_sfx_common_feedback_negative,
    kx_sfx_common_feedback_positive,
    kx_sfx_common_pop_in,
    kx_sfx_common_pop_out,
    kx_sfx_item_focus,
    kx_sfx_item_lawnmower,
    kx_sfx_item_select,
    kx_sfx_item_trowel,
    kx_sfx_level_fail,
    kx_sfx_level_heart_brake,
    kx_sfx_level_mission_clear,
    kx_sfx_level_mission_collect,
    kx_sfx_level_out_of_moves,
    kx_sfx_level_start,
    kx_sfx_loading_signal,
    kx_sfx_obstacle_cusion_destroy,
    kx_sfx_obstacle_glass_tile_brake,
    kx_sfx_obstacle_gravity,
    kx_sfx_obstacle_hidden_trophy_pop,
    kx_sfx_obstacle_ice_cream_truck_move,
    kx_sfx_obstacle_ice_cream_truck_on,
    kx_sfx_obstacle_ice_cream_truck_out_1,
    kx_sfx_obstacle_ice_cream_truck_out_2,
    kx_sfx_obstacle_ice_cream_truck_ready,
    kx_sfx_obstacle_ice_destroy,
    kx_sfx_obstacle_lipstick_destroy,
    kx_sfx_obstacle_manicure,
    kx_sfx_obstacle_rope_cut,
    kx_sfx_obstacle_sand_destroy,
    kx_sfx_obstacle_sand_flow,
    kx_sfx_obstacle_wooden_box_destroy,
};
// The asset registry holds one clip name per member.
static_assert(static_cast<size_t>(E_SFX::kx_sfx_obstacle_wooden_box_destroy) + 1 == assets::kGameSfx.size());
static_assert(static_cast<size_t>(E_LobbySFX::jd_tutorial_room_enter) + 1 == assets::kLobbySfx.size());
static_assert(static_cast<size_t>(E_BGM::kx_bgm_ingame_playing_1) + 1 == assets::kGameBgm.size());
static_assert(static_cast<size_t>(E_LobbyBGM::jd_final_scene_bgm) + 1 == assets::kLobbyBgm.size());

namespace detail {

// Member names are the clip names of the asset registry, in value order, after NONE.
template <class E, size_t N>
constexpr auto SoundEnumEntries(const std::array<std::string_view, N>& names) {
    std::array<std::pair<E, const char*>, N + 1> entries{};
    entries[0] = {E::NONE, "NONE"};
    for (size_t i = 0; i < N; ++i) entries[i + 1] = {static_cast<E>(i), names[i].data()};
    return entries;
}

}  // namespace detail

/// The member whose name is `name` (the enumeration's parse from text); none for no member.
template <class E>
std::optional<E> ParseSoundEnum(std::string_view name) {
    for (const auto& [member, text] : EnumNames<E>::entries)
        if (name == text) return member;
    return std::nullopt;
}

template <>
struct EnumNames<E_SFX> {
    static constexpr auto entries = detail::SoundEnumEntries<E_SFX>(assets::kGameSfx);
};
template <>
struct EnumNames<E_BGM> {
    static constexpr auto entries = detail::SoundEnumEntries<E_BGM>(assets::kGameBgm);
};
template <>
struct EnumNames<E_LobbyBGM> {
    static constexpr auto entries = detail::SoundEnumEntries<E_LobbyBGM>(assets::kLobbyBgm);
};
template <>
struct EnumNames<E_LobbySFX> {
    static constexpr auto entries = detail::SoundEnumEntries<E_LobbySFX>(assets::kLobbySfx);
};

}  // namespace Brimlet
