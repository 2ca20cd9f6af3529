// Every asset name the game loads, in one place: the sound templates' clip lists (indexed by
// enum value), the pooled skeletal and animator visuals with every animation name the pieces
// and effects play, and the sprites loaded by name. The game takes its names from here, and
// one test checks each of them against the content that contentgen builds, so a missing
// sprite, sound or animation fails a test instead of showing a blank.
//
// Content layout: sprites/<name>.png (+ .sprite), sounds/<name>.wav, skeletons/<name>.json,
// animators/<name>.json under the content folder.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

// ---- sounds (clip lists of the templates "SoundPlayerLobby" and "SoundPlayerGame") ---------

inline constexpr std::string_view kLobbySoundTemplate = "SoundPlayerLobby";
inline constexpr std::string_view kGameSoundTemplate = "SoundPlayerGame";

/// E_LobbyBGM, by value.
inline constexpr std::array<std::string_view, 3> kLobbyBgm = {"qvr_bgm_lobby", "qvr_bgm_title", "jd_final_scene_bgm"};
/// E_LobbySFX, by value.
inline constexpr std::array<std::string_view, 7> kLobbySfx = {
    "qvr_back_button_click", "qvr_common_button_click", "qvr_ui_coin_collect", "qvr_ui_coin_use",
    "qvr_ui_prop_choose_click", "qvr_ui_prop_install", "jd_tutorial_room_enter"};
/// E_BGM, by value.
inline constexpr std::array<std::string_view, 3> kGameBgm = {"qvr_bgm_in", "qvr_jingle_level_clear", "kx_bgm_ingame_playing_1"};
/// E_SFX, by value.
inline constexpr std::array<std::string_view, 72> kGameSfx = {
    "vm_sfx_block_combo_1", "vm_sfx_block_combo_2", "vm_sfx_block_combo_3", "vm_sfx_block_combo_4",
    "vm_sfx_block_combo_5", "vm_sfx_block_combo_6", "vm_sfx_block_combo_7", "vm_sfx_block_combo_8",
    "vm_sfx_level_mission_collect_spot", "vm_sfx_loading_rolling", "vm_sfx_obstacle_jelly_destroy_1",
    "vm_sfx_obstacle_jelly_destroy_2", "vm_sfx_obstacle_jelly_destroy_3", "vm_sfx_obstacle_jelly_destroy_4",
    "vm_sfx_obstacle_slot_output", "vm_sfx_obstacle_slot_roll", "vm_sfx_piggybank_reserves", "vm_sfx_toast_combo_1",
    "vm_sfx_toast_combo_2", "vm_sfx_toast_combo_3", "vm_sfx_toast_combo_4", "zq_sfx_common_button",
    "kx_bgm_ingame_finale_end", "kx_sfx_block_common_drop", "kx_sfx_block_common_miss", "kx_sfx_block_normal_match_3",
    "kx_sfx_block_normal_shuffle", "kx_sfx_block_special_2x2_end", "kx_sfx_block_special_2x2_start",
    "kx_sfx_block_special_3x3", "kx_sfx_block_special_3x3_3x3", "kx_sfx_block_special_3x3_4x1",
    "kx_sfx_block_special_4x1", "kx_sfx_block_special_5x1_5x1", "kx_sfx_block_special_5x1_end",
    "kx_sfx_block_special_5x1_proceed", "kx_sfx_block_special_5x1_start", "kx_sfx_block_special_match",
    "kx_sfx_buy_booster_item", "kx_sfx_buy_ingame_item", "kx_sfx_coin_earn", "kx_sfx_common_feedback_negative",
    "kx_sfx_common_feedback_positive", "kx_sfx_common_pop_in", "kx_sfx_common_pop_out", "kx_sfx_item_focus",
    "kx_sfx_item_lawnmower", "kx_sfx_item_select", "kx_sfx_item_trowel", "kx_sfx_level_fail",
    "kx_sfx_level_heart_brake", "kx_sfx_level_mission_clear", "kx_sfx_level_mission_collect",
    "kx_sfx_level_out_of_moves", "kx_sfx_level_start", "kx_sfx_loading_signal", "kx_sfx_obstacle_cusion_destroy",
    "kx_sfx_obstacle_glass_tile_brake", "kx_sfx_obstacle_gravity", "kx_sfx_obstacle_hidden_trophy_pop",
    "kx_sfx_obstacle_ice_cream_truck_move", "kx_sfx_obstacle_ice_cream_truck_on",
    "kx_sfx_obstacle_ice_cream_truck_out_1", "kx_sfx_obstacle_ice_cream_truck_out_2",
    "kx_sfx_obstacle_ice_cream_truck_ready", "kx_sfx_obstacle_ice_destroy", "kx_sfx_obstacle_lipstick_destroy",
    "kx_sfx_obstacle_manicure", "kx_sfx_obstacle_rope_cut", "kx_sfx_obstacle_sand_destroy",
    "kx_sfx_obstacle_sand_flow", "kx_sfx_obstacle_wooden_box_destroy"};

/// The common interface font, asked for by name; the fonts themselves are the system's.
inline constexpr std::string_view kFontCommon = "Font_Common";

// ---- animated visuals ----------------------------------------------------------------------

struct AnimatedVisual {
    std::string name;  ///< the scene pool's resource name, and the file name of its data
    std::vector<std::string> animations;
};

namespace detail {

inline constexpr std::array<std::string_view, 6> kColourWords = {"_RED", "_YELLOW", "_GREEN", "_MAGENTA", "_NAVY", "_BLUE"};
inline constexpr std::array<std::string_view, 4> kTruckWords = {"DOWN", "LEFT", "UP", "RIGHT"};
inline constexpr std::array<std::string_view, 9> kGoldBarSizes = {"1X1", "1X2", "1X3", "2X1", "2X2", "2X3", "3X1", "3X2", "3X3"};
/// Levels are one digit on the board; 0 never shows.
inline constexpr int kMaxLevel = 9;

inline void AddLevels(std::vector<std::string>& out, const std::string& stem) {
    for (int level = 1; level <= kMaxLevel; ++level) out.push_back(stem + "_" + std::to_string(level));
}
inline std::vector<std::string> Prefixed(const std::string& prefix, std::initializer_list<std::string_view> names,
                                         const std::string& suffix = "") {
    std::vector<std::string> out;
    for (std::string_view n : names) out.push_back(prefix + std::string(n) + suffix);
    return out;
}

}  // namespace detail

/// Skeletons (skeletons/<name>.json): the pieces' names are their record's prefix followed by
/// the animation, with level, colour, direction or size words where the pieces add them.
inline std::vector<AnimatedVisual> SkeletonVisuals() {
    using namespace detail;
    const auto special = [](const std::string& prefix, const std::string& suffix) {
        return Prefixed(prefix, {"IDLE", "POP", "MAKE", "HINT", "WILD"}, suffix);
    };
    std::vector<AnimatedVisual> v;
    v.push_back({"NORMAL_SPINE", {"IDLE", "POP", "MAKE", "BOUNCE", "HINT", "WILD", "SPECIALMATCH"}});

    AnimatedVisual bomb{"BOMB_SPINE", {}};
    for (auto names : {special("BOMB2", "VERTICAL"), special("BOMB2", "HORIZONTAL"), special("BOMB", ""), special("BONUSBOMB", "")})
        bomb.animations.insert(bomb.animations.end(), names.begin(), names.end());
    v.push_back(bomb);

    AnimatedVisual wild{"WILD_SPINE",
                        {"WILD", "PLANE", "PLANESTARTEFF", "PLANESTARTEFF2", "PLANEMOVESTART", "WILDPOP_START", "WILDPOPWILD", "TARGETING"}};
    for (auto names : {special("WILD", ""), special("PLANE", "")})
        wild.animations.insert(wild.animations.end(), names.begin(), names.end());
    v.push_back(wild);

    AnimatedVisual bringdown{"BRINGDOWN", Prefixed("BRINGDOWN", {"POP", "MAKE", "HINT", "WILD"})};
    for (std::string_view colour : kColourWords)
        for (std::string_view what : {"IDLE", "BOUNCE", "GOAL"})
            bringdown.animations.push_back("BRINGDOWN" + std::string(colour) + std::string(what));
    for (std::string_view arrow : {"DOWN", "LEFT", "UP", "RIGHT", ""}) bringdown.animations.push_back("BRINGARROW_" + std::string(arrow));
    v.push_back(bringdown);

    AnimatedVisual jelly{"JELLY", {"JELLYGOAL", "JELLYBOUNCE"}};
    for (const char* stem : {"JELLYRINGIDLE", "JELLYRINGPOP", "JELLYIDLE", "JELLYPOP"}) AddLevels(jelly.animations, stem);
    v.push_back(jelly);

    for (const char* kind : {"WOODBOX", "CUSION", "ROPE", "ICE"}) {
        AnimatedVisual levelled{kind, {}};
        AddLevels(levelled.animations, std::string(kind) + "IDLE");
        AddLevels(levelled.animations, std::string(kind) + "POP");
        v.push_back(levelled);
    }
    v[v.size() - 2].animations.push_back("ROPEBOUNCE");
    AddLevels(v.back().animations, "ICEBOUNCE");

    v.push_back({"SAND", {"SANDIDLE", "SANDPOP", "SANDMAKE", "SANDMAKE_LEFT", "SANDMAKE_RIGHT", "SANDMAKE_UP", "SANDMAKE_DOWN"}});

    AnimatedVisual truck{"TRUCK", {"TRUCKGOAL"}};
    for (std::string_view d : kTruckWords)
        for (std::string_view what : {"IDLE", "MOVE", "POP1", "POP2", "OUT"})
            truck.animations.push_back("TRUCK" + std::string(d) + std::string(what));
    v.push_back(truck);

    AnimatedVisual plate{"BIGPLATE", {"GOAL"}};
    AddLevels(plate.animations, "IDLE");
    AddLevels(plate.animations, "POP");
    v.push_back(plate);

    v.push_back({"TILE", {"BGTILE1", "BGTILE2", "HIGHLIGHTTILE"}});
    v.push_back({"PIPE", {"PIPE_JOINT", "PIPE_DOWN", "PIPE_UP", "PIPE_1"}});

    AnimatedVisual hidden{"HIDDEN", {"HIDDENTILEPOP"}};
    AddLevels(hidden.animations, "HIDDENTILEIDLE");
    for (std::string_view size : kGoldBarSizes) {
        hidden.animations.push_back("HIDDENIDLE_" + std::string(size));
        hidden.animations.push_back("HIDDENPOP_" + std::string(size));
    }
    v.push_back(hidden);

    v.push_back({"CARPET", {"CARPETIDLE", "CARPETSTART"}});
    v.push_back({"PRODUCE", {"PRODUCEIDLE", "PRODUCESTART"}});
    v.push_back({"ERASER", {"TARGETING", "CLEAN"}});
    v.push_back({"SCISSORS", {"TARGETING", "MOVE"}});
    v.push_back({"POPUP_COIN", {"TURN"}});
    v.push_back({"GRAVITY", {"GRAVITY_DOWN", "GRAVITY_UP", "GRAVITY_LEFT", "GRAVITY_RIGHT"}});
    return v;
}

/// Animator controllers (animators/<name>.json) and their state names.
inline std::vector<AnimatedVisual> AnimatorVisuals() {
    std::vector<AnimatedVisual> v;
    v.push_back({"TNT", {"BONUSIDLE", "POP", "MAKE"}});
    AnimatedVisual gamcho{"GAMCHO", {"RELEASE"}};
    detail::AddLevels(gamcho.animations, "IDLE");
    detail::AddLevels(gamcho.animations, "POP");
    v.push_back(gamcho);
    v.push_back({"LINEEFFECT", {"LINEEFFECT_VERT", "LINEEFFECT_HORI"}});
    for (const char* name : {"SPECIALBLOCKMERGE", "SPECIALBLOCKCOMBINE", "TOAST_GREATACTION", "TOAST_BRAVO", "TOAST_FANTASTIC",
                             "TOAST_SUPERSTAR", "TOAST_SHUFFLE"})
        v.push_back({name, {"PLAY"}});
    v.push_back({"UIPiggyBankCollectingEffect",
                 {"FX_PiggyBankIngameA", "FX_PiggyBankIngameB", "FX_PiggyBankIngameC", "FX_PiggyBankIngameD"}});
    return v;
}

/// The one sprite an animator visual shows (its states move, scale and fade it): the sprite of
/// its name, or the piece's own picture.
inline std::string AnimatorSprite(const std::string& visual) {
    if (visual == "TNT") return "special_tnt";
    if (visual == "GAMCHO") return "gamcho_1";
    if (visual == "UIPiggyBankCollectingEffect") return "piggy_empty";
    return visual;
}

// ---- sprites -------------------------------------------------------------------------------

/// The plain piece skins by colour 1 to 6 (any other colour shows red).
inline constexpr std::array<std::string_view, 6> kBlockSkins = {"block_red", "block_yellow", "block_green",
                                                                "block_magenta", "block_navy", "block_blue"};

/// Sprites loaded by name (sprites/<name>.png): pooled effects shown as one sprite, goal icons
/// ("ICON_" and the target's icon name), the board outline, belts and generator, and the interface.
inline std::vector<std::string> SpriteNames() {
    std::vector<std::string> v = {
        // pooled effects of the board
        "REDPOP", "YELLOWPOP", "GREENPOP", "PURPLEPOP", "BLUEPOP", "PINKPOP", "PLANEFINALPOP", "WILDTARGETPOP",
        "WILDORIGINPOP", "WILDWILDBACK", "WILDWILDPOINT", "HIDDENTILEPOP", "ROPELAYEREDPOP", "JELLYPOP_1", "JELLYPOP_2",
        "JELLYPOP_3", "FENCEPOP", "COLORBOMBPOP", "WOODBOX_CHAINPOP", "WOODBOX_WOODPOP", "ICEPOP", "LAWNMOWER_START",
        "LAWNMOWER_POP", "BOMBEFFECT", "BONUSBOMBEFFECT", "TRUCKREADY", "CURSOR", "SELECTOR", "SWAPEFFECT_GO", "SWAPEFFECT_BACK", "LINEEFFECT", "SPECIALBLOCKMERGE",
        "SPECIALBLOCKCOMBINE", "WILDBACK", "WILDPOINT", "WILDTARGETBACK", "WILDTARGETPOINT", "WILDTARGETLASER",
        "PLANETARGETLASER", "gravity_arrow",
        // the pictures of the animator visuals named otherwise
        "special_tnt", "gamcho_1", "piggy_empty",
        "TOAST_GREATACTION", "TOAST_BRAVO", "TOAST_FANTASTIC", "TOAST_SUPERSTAR", "TOAST_SHUFFLE",
        // goal icons
        "ICON_NORMAL", "ICON_VERTICAL", "ICON_HORIZONTAL", "ICON_BOMB", "ICON_WILD", "ICON_PLANE", "ICON_BRINGDOWN",
        "ICON_SLIME_BEAR", "ICON_WOODBLOCK", "ICON_SHIELD", "ICON_BUBBLE", "ICON_JACKINTHEBOX", "ICON_BIGPLATE",
        "ICON_GAMCHO", "ICON_ICE", "ICON_ROPE", "ICON_HIDDEN_OBJECT", "ICON_CARPET", "ICON_COIN",
        // board outline, belts and the generator's action
        "OUTLINE_LINE", "OUTLINE_CORNER", "BELT_BODY", "BELT_CORNER", "GENERATORACTION",
        // interface
        "ui_frame", "ui_panel", "ui_dim", "ui_button_green", "ui_button_blue", "ui_button_red", "ui_button_grey",
        "ui_button_close", "ui_bar", "ui_bar_fill", "icon_coin", "icon_jewel", "icon_heart", "icon_heart_timed",
        "icon_cash", "icon_booster_bomb", "icon_booster_rainbow", "icon_booster_line", "icon_item_hammer",
        "icon_item_cross", "icon_timed", "icon_noads", "icon_moves", "icon_star", "icon_lock", "icon_settings",
        // talking boxes, the narrative's backgrounds and the speakers' faces
        "talk_bg_default", "talk_bg_inside", "talk_bg_angry", "talk_name_default", "talk_name_inside", "narrative_bg_0",
        "narrative_bg_1", "narrative_bg_2", "face_ellie_idle", "face_ellie_good", "face_ellie_bad", "face_me_idle",
        "face_me_smile", "face_me_surprise", "face_me_sad", "face_black",
    };
    for (int colour = 1; colour <= 6; ++colour) v.push_back("ICON_NORMAL_" + std::to_string(colour));
    v.insert(v.end(), kBlockSkins.begin(), kBlockSkins.end());
    return v;
}

/// Resource bundles of the episodes from 4 on: "Episode" / "Clothes" and the number in three
/// digits, lower case as the bundle manifest lists them.
inline std::vector<std::string> ResourceBundleNames() { return {"clothes004", "episode004"}; }

}  // namespace assets
