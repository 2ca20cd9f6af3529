#include "tables/TableSchema.h"

#include <charconv>

namespace Brimlet {

namespace {

using T = E_ColumnType;

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<std::string> CheckCell(E_ColumnType type, const std::string& cell) {
    switch (type) {
        case T::INT:
            if (!ParseTableInt(cell)) return "'" + cell + "' is not a 32-bit integer";
            return std::nullopt;
        case T::FLOAT:
            if (!ParseTableFloat(cell)) return "'" + cell + "' is not a number";
            return std::nullopt;
        case T::INT_LIST:
        case T::FLOAT_LIST:
            for (const std::string& piece : SplitTableList(cell))
                if (type == T::INT_LIST ? !ParseTableInt(piece).has_value() : !ParseTableFloat(piece).has_value())
                    return "'" + piece + "' in the list is not " + (type == T::INT_LIST ? "a 32-bit integer" : "a number");
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

const std::vector<TableSchema>& AllTableSchemas() {
    static const std::vector<TableSchema> schemas = {
        {"episode_clear_reward",
         {{"id", T::TEXT}, {"step_count", T::INT}, {"clear_type", T::INT}, {"reward_type", T::INT}, {"reward_value", T::INT}}},
        {"episode_common",
         {{"id", T::TEXT}, {"city", T::STRING_ID}, {"code", T::TEXT}, {"title", T::STRING_ID}, {"content", T::STRING_ID},
          {"price", T::INT}, {"code_color", T::FLOAT_LIST}, {"title_bg_color", T::FLOAT_LIST},
          {"script_episode_start", T::STRING_ID_LIST}, {"script_episode_end", T::STRING_ID_LIST}}},
        {"episode_narrative",
         {{"id", T::TEXT}, {"script", T::STRING_ID}, {"char_name", T::STRING_ID}, {"char_face", T::TEXT},
          {"char_position", T::INT}, {"script_type", T::INT}, {"backgound", T::INT}}},
        {"episode_prop",
         {{"id", T::TEXT}, {"item_name", T::STRING_ID}, {"group", T::INT}, {"order", T::INT}, {"before_id", T::TEXT},
          {"slot_type", T::INT}, {"slotIcon", T::INT}, {"price", T::INT}, {"price_jewel", T::INT}, {"vestora_way", T::INT},
          {"script_before", T::STRING_ID_LIST}, {"script_after", T::STRING_ID_LIST}, {"group_script", T::STRING_ID_LIST}}},
        {"episode_special_prop",
         {{"id", T::TEXT}, {"item_name", T::STRING_ID}, {"special_level", T::INT}, {"before_id", T::TEXT},
          {"slot_type", T::INT}, {"slotIcon", T::INT}, {"script_before", T::STRING_ID_LIST},
          {"script_after", T::STRING_ID_LIST}}},
        {"reward_list", {{"id", T::TEXT}, {"reward_type", T::INT_LIST}, {"reward_value", T::INT_LIST}}},
        {"shop_list",
         {{"id", T::TEXT}, {"name", T::STRING_ID}, {"product_type", T::INT_LIST}, {"product_value", T::INT_LIST},
          {"discountrate_tag", T::FLOAT}, {"category", T::INT}, {"tag", T::INT}, {"visible", T::INT}, {"price", T::FLOAT},
          {"store_id", T::TEXT}}},
        {"shop_list_order",
         {{"id", T::TEXT}, {"revenue_min", T::FLOAT}, {"revenue_max", T::FLOAT}, {"order", T::TEXT_LIST}}},
        {"stringtable",
         {{"id", T::TEXT}, {"Korean", T::TEXT}, {"English", T::TEXT}, {"German", T::TEXT}, {"French", T::TEXT},
          {"Spanish", T::TEXT}, {"Portuguese", T::TEXT}, {"Italian", T::TEXT}, {"Japanese", T::TEXT}, {"Russian", T::TEXT}}},
        {"upKeep_list",
         {{"id", T::TEXT}, {"episode", T::INT}, {"work_goal", T::TEXT}, {"cash_price", T::INT}, {"reward_type", T::INT},
          {"reward_value", T::INT}}},
        {"upgrade_quest",
         {{"id", T::TEXT}, {"episode", T::INT}, {"quest_name", T::STRING_ID}, {"q_goal", T::INT}, {"q_goal_num", T::INT}}},
    };
    return schemas;
}

const TableSchema* FindTableSchema(std::string_view name) {
    for (const TableSchema& schema : AllTableSchemas())
        if (schema.name == name) return &schema;
    return nullptr;
}

bool IsStringIdColumn(E_ColumnType type) { return type == T::STRING_ID || type == T::STRING_ID_LIST; }

std::optional<int32_t> ParseTableInt(std::string_view cell) {
    std::string_view s = Trimmed(cell);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseTableFloat(std::string_view cell) {
    std::string_view s = Trimmed(cell);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::vector<std::string> SplitTableList(std::string_view cell) {
    std::vector<std::string> pieces;
    if (cell.empty()) return pieces;
    size_t from = 0;
    for (size_t comma; (comma = cell.find(',', from)) != std::string_view::npos; from = comma + 1)
        pieces.emplace_back(cell.substr(from, comma - from));
    pieces.emplace_back(cell.substr(from));
    return pieces;
}

std::optional<std::string> CheckTableRow(const TableSchema& schema, const std::vector<std::string>& fields) {
    if (fields.size() < schema.columns.size())
        return "the row has " + std::to_string(fields.size()) + " fields, the table has " +
               std::to_string(schema.columns.size()) + " columns";
    for (size_t c = 0; c < schema.columns.size(); ++c)
        if (std::optional<std::string> reason = CheckCell(schema.columns[c].type, fields[c]))
            return "column " + std::to_string(c) + " '" + std::string(schema.columns[c].name) + "': " + *reason;
    return std::nullopt;
}

int32_t TableCells::Int(size_t column) const { return ParseTableInt(fields_[column]).value_or(0); }
float TableCells::Float(size_t column) const { return ParseTableFloat(fields_[column]).value_or(0.0f); }

std::vector<int32_t> TableCells::IntList(size_t column) const {
    std::vector<int32_t> values;
    for (const std::string& piece : SplitTableList(fields_[column])) values.push_back(ParseTableInt(piece).value_or(0));
    return values;
}

std::vector<float> TableCells::FloatList(size_t column) const {
    std::vector<float> values;
    for (const std::string& piece : SplitTableList(fields_[column])) values.push_back(ParseTableFloat(piece).value_or(0.0f));
    return values;
}

}  // namespace Brimlet
