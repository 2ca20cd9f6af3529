/*
 * Registers two sound templates whose clips are loaded when a template is instantiated, not when
 * it is registered. The creation function keeps a reference to the loader and views of the names,
 * so both must outlive the registration.
 */
#include "sound/SoundTemplates.h"

#include <span>

#include "assets/AssetNames.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "sound/SoundPlayer.h"

namespace Brimlet {
namespace {

AudioClipList LoadClips(rt::AssetLoader& loader, std::span<const std::string_view> names) {
    AudioClipList clips;
    // One entry is pushed per name, whatever the loader returns, so clip i stays at index i.
    for (std::string_view name : names) clips.push_back(loader.LoadClip(name));
    return clips;
}

void Register(rt::AssetLoader& loader, std::string_view name, std::span<const std::string_view> bgm,
              std::span<const std::string_view> sfx) {
    loader.RegisterTemplate(std::string(name), [&loader, name, bgm, sfx](rt::Transform* parent) {
        rt::GameObject* root = rt::GameObject::Create(std::string(name), parent);
        root->AddComponent<SoundPlayer>(LoadClips(loader, bgm), AudioClipList{}, LoadClips(loader, sfx));
        return root;
    });
}

}  // namespace

void RegisterSoundTemplates(rt::AssetLoader& loader) {
    Register(loader, assets::kLobbySoundTemplate, assets::kLobbyBgm, assets::kLobbySfx);
    Register(loader, assets::kGameSoundTemplate, assets::kGameBgm, assets::kGameSfx);
}

}  // namespace Brimlet
