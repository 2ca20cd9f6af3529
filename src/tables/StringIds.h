// Every string id the code shows, in one place: the game takes its fixed ids from here (or from
// the named constants of Table_stringtableRow, which are listed here too), and a test checks
// each against the string table that contentgen builds, so no text shows the placeholder.
#pragma once

#include <array>
#include <string_view>

#include "tables/Table_stringtable.h"

namespace Brimlet::StringIds {

using Row = Table_stringtableRow;

inline constexpr std::string_view PLACEHOLDER = "130004";     ///< shown for a missing id
inline constexpr std::string_view QUIT_QUESTION = "130002";   ///< the quit question of the back key
inline constexpr std::string_view DISK_FULL = "130003";       ///< not enough storage
inline constexpr std::string_view AD_NOT_READY = "130001";    ///< no rewarded ad to watch
inline constexpr std::string_view DEFAULT_USER_NAME = "Me";   ///< the player's name until they set one
inline constexpr std::string_view NOTICE = "Notice";          ///< title of server notices
inline constexpr std::string_view MINUTES = "1000";           ///< after a number of minutes
inline constexpr std::string_view HOURS = "1001";             ///< after a number of hours
inline constexpr std::string_view LEVEL = "200000";           ///< before a level number
inline constexpr std::string_view DOWNLOAD_FAILED = "6";      ///< download failed or needed again
inline constexpr std::string_view LATER = "7";             ///< declines the update question
inline constexpr std::string_view DOWNLOAD_QUESTION = "15";   ///< asks before a large download
inline constexpr std::string_view UPDATE = "270011";       ///< goes to the store to update

/// Ids of the code, each once.
inline constexpr std::array kAll = {
    Row::OK, Row::CANCEL, Row::RETRY, DOWNLOAD_FAILED, LATER, DOWNLOAD_QUESTION, MINUTES, HOURS,
    Row::NETWORK_ERROR, AD_NOT_READY, QUIT_QUESTION, DISK_FULL, PLACEHOLDER,
    // local notifications: title, then next life, lives full and the come-back reminders
    std::string_view("140000"), std::string_view("140001"), std::string_view("140002"), std::string_view("140003"),
    std::string_view("140004"), std::string_view("140005"), std::string_view("140006"), std::string_view("140007"),
    Row::COVER_CHAPTER, Row::FULL, LEVEL, std::string_view("250001"),
    Row::POPUP_LIFESHOP_FULL_TITLE, Row::POPUP_LIFESHOP_FULL_DESC, Row::POPUP_LIFESHOP_FULL_DESC2,
    Row::POPUP_LIFESHOP_PLAY, Row::POPUP_LIFESHOP_TIME_LEFT, Row::POPUP_LIFESHOP_NOLIFE_TITLE,
    Row::POPUP_LIFESHOP_NOLIFE_DESC,
    std::string_view("270004"), std::string_view("270005"), std::string_view("270006"), std::string_view("270007"),
    UPDATE,
    // in-level items and start boosters: names and descriptions
    std::string_view("290002"), std::string_view("290003"), std::string_view("290004"), std::string_view("290005"),
    std::string_view("290007"), std::string_view("290008"), std::string_view("290009"), std::string_view("290010"),
    std::string_view("290011"), std::string_view("290012"),
    std::string_view("450001"), std::string_view("450007"), std::string_view("460002"), std::string_view("460003"),
    DEFAULT_USER_NAME, NOTICE,
};

}  // namespace Brimlet::StringIds
