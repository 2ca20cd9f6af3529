// The string table: one row per text id, one column per language.
#pragma once

#include <string>
#include <string_view>

#include "tables/Table_Base.h"

namespace Brimlet {

class Table_stringtableRow {
public:
    // Ids with a fixed role in the code; the full list of ids the code shows is in StringIds.h.
    static constexpr std::string_view OK = "1";
    static constexpr std::string_view CANCEL = "2";
    static constexpr std::string_view RETRY = "3";
    static constexpr std::string_view NETWORK_ERROR = "130000";
    static constexpr std::string_view COVER_CHAPTER = "160005";
    static constexpr std::string_view FULL = "190003";
    static constexpr std::string_view POPUP_LIFESHOP_FULL_TITLE = "260000";
    static constexpr std::string_view POPUP_LIFESHOP_FULL_DESC = "260001";
    static constexpr std::string_view POPUP_LIFESHOP_FULL_DESC2 = "260002";
    static constexpr std::string_view POPUP_LIFESHOP_PLAY = "260003";
    static constexpr std::string_view POPUP_LIFESHOP_TIME_LEFT = "260004";
    static constexpr std::string_view POPUP_LIFESHOP_NOLIFE_TITLE = "260005";
    static constexpr std::string_view POPUP_LIFESHOP_NOLIFE_DESC = "260006";

    std::string id;
    std::string Korean, English, German, French, Spanish, Portuguese, Italian, Japanese, Russian;

    /// The text in the current language (LocalizationManager); a language without a column
    /// gives English. An empty cell is an empty text: no other language stands in.
    const std::string& GetLocalString() const;
    /// The text of the column that a language code picks.
    const std::string& GetString(int languageCode) const;
};

class Table_stringtable : public Table_Base {
public:
    void LoadData() override;
    TableDictionary<Table_stringtableRow> dicstringtableRow;
};

}  // namespace Brimlet
