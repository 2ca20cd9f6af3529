// The houses of the episodes that ship with the game: low-poly rooms with their props, built
// from the house files that the content tools write ("houses/Episode001.json").
#pragma once

#include <string>
#include <string_view>

namespace rt {
class AssetLoader;
class GameObject;
class Transform;
}  // namespace rt

namespace Brimlet {

/// The episodes whose houses are plain content; later ones come from the resource bundles.
constexpr int kContentHouseEpisodes = 3;

/// The house named `name` from its description: its own perspective camera, the room and the
/// props, with the episode structure on the root. A description that is not a usable house is
/// logged and gives nullptr.
rt::GameObject* BuildEpisodeHouse(const std::string& name, std::string_view json, rt::Transform* parent);

/// The templates "Episode001" to "Episode003", each reading its house file.
void RegisterEpisodeHouseTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
