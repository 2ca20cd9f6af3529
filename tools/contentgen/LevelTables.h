// The level tables: content/levels/*.json, each level checked by the game's own validator,
// gzipped into the game's content folder under "LevelData/". A bad level stops the build.
#pragma once

#include "ContentBuild.h"

namespace contentgen {

/// Throws RecipeError naming the file and every bad level; a source without a levels folder
/// builds none.
void PackLevelTables(const BuildOptions& options);

}  // namespace contentgen
