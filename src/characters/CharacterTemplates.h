// The templates of the characters and the narrative: the lobby character with its dress room
// ("CharacterManager"), the dialogue layer ("ScriptUI"), the speakers' portraits (one per speaker
// name of the narrative table), the name popup and the shipped clothes.
#pragma once

#include <string_view>

namespace rt {
class AssetLoader;
}

namespace Brimlet {

class EpisodeResources;

inline constexpr std::string_view kCharacterManagerTemplate = "CharacterManager";
inline constexpr std::string_view kScriptUITemplate = "ScriptUI";

void RegisterCharacterSceneTemplates(rt::AssetLoader& loader);
/// Gives the episode resources the narrative's portraits and backgrounds.
void SetNarrativeResources(EpisodeResources& resources, rt::AssetLoader& loader);

}  // namespace Brimlet
