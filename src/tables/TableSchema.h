// The columns of the eleven data tables, in one place: the table loaders convert cells by
// these types, and contentgen checks the authored tables against them at build time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Brimlet {

enum class E_ColumnType {
    TEXT,
    INT,            ///< 32-bit signed decimal
    FLOAT,          ///< '.' as the decimal point, whatever the device's locale
    STRING_ID,      ///< names a row of the string table
    INT_LIST,       ///< pieces between ',' (the cell is quoted in the file); an empty cell is an empty list
    FLOAT_LIST,
    TEXT_LIST,
    STRING_ID_LIST,
};

struct TableColumn {
    std::string_view name;
    E_ColumnType type;
};

struct TableSchema {
    std::string_view name;  ///< the table's name, also the name of its text asset
    std::vector<TableColumn> columns;  ///< column 0 is always the row id
};

/// The eleven tables in load order.
const std::vector<TableSchema>& AllTableSchemas();
/// The schema of a table by name; nullptr for an unknown name.
const TableSchema* FindTableSchema(std::string_view name);

bool IsStringIdColumn(E_ColumnType type);

// Cell conversions. Blanks around a number are allowed; anything else that is not part of it
// makes the cell bad.
std::optional<int32_t> ParseTableInt(std::string_view cell);
std::optional<float> ParseTableFloat(std::string_view cell);
/// The pieces of a list cell; an empty cell gives none.
std::vector<std::string> SplitTableList(std::string_view cell);

/// Why a row does not fit the table's columns ("column 3 'group': 'x' is not an integer"), or
/// none when every cell converts.
std::optional<std::string> CheckTableRow(const TableSchema& schema, const std::vector<std::string>& fields);

/// The cells of one row that fits its schema (CheckTableRow gave none), converted by position.
class TableCells {
public:
    explicit TableCells(const std::vector<std::string>& fields) : fields_(fields) {}

    const std::string& Text(size_t column) const { return fields_[column]; }
    int32_t Int(size_t column) const;
    float Float(size_t column) const;
    std::vector<int32_t> IntList(size_t column) const;
    std::vector<float> FloatList(size_t column) const;
    std::vector<std::string> TextList(size_t column) const { return SplitTableList(fields_[column]); }

private:
    const std::vector<std::string>& fields_;
};

}  // namespace Brimlet
