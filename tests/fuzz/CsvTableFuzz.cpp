// The data tables as text bundles carry them: CSV rows in the tables' grammar, each row checked
// against every table's columns.
#include "FuzzTarget.h"
#include "tables/CSVReader.h"
#include "tables/TableSchema.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    for (const Brimlet::CSVLine& row : Brimlet::CSVReader::ReadLines(fuzz::Text(data, size))) {
        if (!row.error.empty() || row.fields.empty()) continue;
        for (const Brimlet::TableSchema& schema : Brimlet::AllTableSchemas()) (void)Brimlet::CheckTableRow(schema, row.fields);
    }
    return 0;
}
