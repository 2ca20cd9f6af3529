// Base of the eleven data tables: each loads its text asset, keeps its rows by id and resolves
// its string-id columns into string-table rows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableDictionary.h"
#include "tables/TableSchema.h"

namespace Brimlet {

class Table_stringtableRow;

class Table_Base {
public:
    virtual ~Table_Base() = default;
    virtual void LoadData() {}
    /// Resolves the string-id columns; after every table is loaded.
    virtual void SetReference() {}

protected:
    /// Fetches the text asset of the schema's name, parses it and hands each row past the two
    /// header lines that fits the columns to `addRow`. A row with an empty id is skipped; a
    /// short row or a bad cell is logged with the table, line and column and skipped. A missing
    /// asset leaves the table empty (the loader logs it).
    static void ReadRows(const TableSchema& schema, const std::function<void(const TableCells&)>& addRow);

    /// Reads the rows of the named table into `dic`, replacing what it held: each row gets its
    /// id from column 0 and its other cells from `fill`; a repeated id replaces the earlier row
    /// in its place, with a warning.
    template <class Row, class Fill>
    static void LoadRows(std::string_view table, TableDictionary<Row>& dic, Fill fill) {
        dic = {};
        ReadRows(*FindTableSchema(table), [&](const TableCells& c) {
            auto row = std::make_unique<Row>();
            row->id = c.Text(0);
            fill(*row, c);
            const std::string id = row->id;
            if (!dic.Set(id, std::move(row))) WarnDuplicate(table, id);
        });
    }

    static const Table_stringtableRow* Ref(const std::string& id);
    /// The rows of the ids in order; the id list is emptied and released.
    static std::vector<const Table_stringtableRow*> RefList(std::vector<std::string>& ids);

private:
    static void WarnDuplicate(std::string_view table, const std::string& id);
};

}  // namespace Brimlet
