// The sound templates "SoundPlayerLobby" and "SoundPlayerGame": a root object with a SoundPlayer
// whose clip lists are loaded by the names of the asset registry, in enumeration order. The
// jingle lists are empty.
#pragma once

namespace rt {
class AssetLoader;
}

namespace Brimlet {

/// Registers both templates with the loader; the app calls it once at start-up.
void RegisterSoundTemplates(rt::AssetLoader& loader);

}  // namespace Brimlet
