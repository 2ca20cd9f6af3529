#include "tables/Table_Base.h"

#include "assets/AssetBundleManager.h"
#include "foundation/Debug.h"
#include "tables/CSVReader.h"
#include "tables/TableManager.h"

namespace Brimlet {

void Table_Base::ReadRows(const TableSchema& schema, const std::function<void(const TableCells&)>& addRow) {
    const std::string name(schema.name);
    AssetBundleTextAssets* loader = AssetBundleManager::Instance()->textAssets();
    const std::shared_ptr<TextAsset> asset = loader->GetAssetFromAssetBundle<TextAsset>(name, true, true);
    if (!asset) return;
    const std::vector<CSVLine> rows = CSVReader::ReadLines(asset->text);
    for (size_t r = 2; r < rows.size(); ++r) {
        const CSVLine& row = rows[r];
        if (!row.error.empty()) {
            Debug::LogError(Format("table {0}, line {1}: {2}; the row is skipped", name, row.line, row.error));
            continue;
        }
        if (row.fields.empty() || row.fields[0].empty()) continue;
        // The tables come with downloaded bundles: one bad row is left out, and the load goes on.
        if (std::optional<std::string> reason = CheckTableRow(schema, row.fields)) {
            Debug::LogError(Format("table {0}, line {1}: {2}; the row is skipped", name, row.line, *reason));
            continue;
        }
        addRow(TableCells(row.fields));
    }
    loader->UnloadAsset(name);
}

void Table_Base::WarnDuplicate(std::string_view table, const std::string& id) {
    Debug::LogWarning(Format("table {0}: the id {1} appears again; the later row replaces the earlier one", table, id));
}

const Table_stringtableRow* Table_Base::Ref(const std::string& id) { return TableManager::Instance()->GetstringtableRow(id); }

std::vector<const Table_stringtableRow*> Table_Base::RefList(std::vector<std::string>& ids) {
    std::vector<const Table_stringtableRow*> rows;
    rows.reserve(ids.size());
    for (const std::string& id : ids) rows.push_back(Ref(id));
    std::vector<std::string>().swap(ids);
    return rows;
}

}  // namespace Brimlet
