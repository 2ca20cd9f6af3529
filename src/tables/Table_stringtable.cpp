/*
 * Fills one text column per language and picks among them by language code; the results are
 * references into the row, so they must not outlive it.
 */
#include "tables/Table_stringtable.h"

#include "tables/LocalizationManager.h"

namespace Brimlet {

const std::string& Table_stringtableRow::GetLocalString() const {
    return GetString(LocalizationManager::Instance().GetCurrentLanguage());
}

const std::string& Table_stringtableRow::GetString(int languageCode) const {
    using L = LocalizationManager;
    // A code without a case, English included, lands in the default.
    switch (languageCode) {
        case L::FRENCH: return French;
        case L::GERMAN: return German;
        case L::ITALIAN: return Italian;
        case L::JAPANESE: return Japanese;
        case L::KOREAN: return Korean;
        case L::PORTUGUESE: return Portuguese;
        case L::RUSSIAN: return Russian;
        case L::SPANISH: return Spanish;
        default: return English;
    }
}

void Table_stringtable::LoadData() {
    LoadRows("stringtable", dicstringtableRow, [](Table_stringtableRow& row, const TableCells& c) {
        // The cell order differs from the order of the switch above; swapping two numbers would
        // show one language's text as another's.
        row.Korean = c.Text(1);
        row.English = c.Text(2);
        row.German = c.Text(3);
        row.French = c.Text(4);
        row.Spanish = c.Text(5);
        row.Portuguese = c.Text(6);
        row.Italian = c.Text(7);
        row.Japanese = c.Text(8);
        row.Russian = c.Text(9);
    });
}

}  // namespace Brimlet
