// The whole content build: content/ in, the game's content folder and the content server's
// folder out.
//
//   <source>/art/*.art        sprites       -> <out>/sprites/<name>.png and .sprite
//                                            (sprites after "bundle NAME" go to that resource bundle)
//   <source>/sound/*.snd      sounds        -> <out>/sounds/<name>.wav
//   <source>/anim/*.anim      skeletons     -> <out>/skeletons/<name>.json
//                             animators     -> <out>/animators/<name>.json
//   <source>/houses/*.house   houses        -> <out>/houses/<name>.json (the lobby's rooms), and
//                                            the tasks' option icons as sprites task_<id>_<n>
//   <source>/tables/*.csv     data tables   -> the text bundle "tables", and plain in <out>/tables/
//   <source>/TextAssets/<bundle>/<files>    text family: <server>/AssetBundles/10/TextAssets/Android/
//                                            and plain in the package, <out>/TextAssets/
//   <source>/ResourceAssets/<bundle>/<files> resource family (episodes 4 and up):
//                                            <server>/AssetBundles/10/ResourceAssets/Android/
#pragma once

#include <filesystem>
#include <string>

namespace contentgen {

/// The text bundle that carries the data tables.
inline constexpr const char* kTablesBundle = "tables";
/// Sprites drawn for this bundle name are the episode-move pictures, served by version.
inline constexpr const char* kEpisodeMoveBgFolder = "EpisodeMoveBg";
inline constexpr const char* kEpisodeMoveBgVersion = "1";

struct BuildOptions {
    std::filesystem::path source;  ///< the content/ folder
    std::filesystem::path out;     ///< the game's content folder
    std::filesystem::path server;  ///< the content server's root folder
    std::string shownSource = "content";  ///< how messages name the source folder
};

struct BuildSummary {
    int sprites = 0, sounds = 0, skeletons = 0, animators = 0, textBundles = 0, resourceBundles = 0;
};

/// Throws RecipeError, whose text begins with "file:line:", at the first problem.
BuildSummary BuildContent(const BuildOptions& options);

}  // namespace contentgen
