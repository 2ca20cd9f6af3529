// The data tables: content/tables/<name>.csv, checked against the game's table columns and
// copied plainly to <out>/tables/, where the game's text loader reads them.
//
// Checked: every one of the eleven tables is there and no other file; each ends with a line
// feed; line 1 names the columns exactly; every row past the two header lines converts by its
// column types; no id appears twice; every string id names a row of the string table; every
// string-table row has a text in all nine languages.
#pragma once

#include "ContentBuild.h"

namespace contentgen {

/// Nothing when the source has no tables folder. Throws RecipeError ("file:line: reason").
int BuildTables(const BuildOptions& options);

}  // namespace contentgen
