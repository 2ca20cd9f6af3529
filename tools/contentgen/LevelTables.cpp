#include "LevelTables.h"

#include "Recipe.h"
#include "puzzle/engine/LevelTablePacker.h"

namespace contentgen {

void PackLevelTables(const BuildOptions& options) {
    // A content folder without levels (a tool's test content) builds no tables.
    std::error_code error;
    if (!std::filesystem::is_directory(options.source / "levels", error)) return;
    std::vector<std::string> errors;
    if (LevelTablePacker::PackAll(options.source / "levels", options.out, errors)) return;
    std::string text;
    for (const std::string& e : errors) text += (text.empty() ? "" : "\n") + options.shownSource + "/levels/" + e;
    throw RecipeError(text);
}

}  // namespace contentgen
