// The puzzle's sound template with clips of no samples: its effects play through the recording
// mixer without sound files in the content folder.
#pragma once

#include <memory>
#include <string>

#include "assets/AssetNames.h"
#include "runtime/GameObject.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/audio/AudioClip.h"
#include "sound/SoundManager.h"
#include "sound/SoundPlayer.h"

namespace uitest {

inline void LoadQuietGameSound(rt::AssetLoader& loader) {
    loader.RegisterTemplate(std::string(assets::kGameSoundTemplate), [](rt::Transform* parent) {
        Brimlet::AudioClipList sfx;
        for (std::string_view name : assets::kGameSfx) sfx.push_back(std::make_shared<rt::AudioClip>(std::string(name), 0.5f));
        rt::GameObject* root = rt::GameObject::Create(std::string(assets::kGameSoundTemplate), parent);
        root->AddComponent<Brimlet::SoundPlayer>(Brimlet::AudioClipList{}, Brimlet::AudioClipList{}, std::move(sfx), false);
        return root;
    });
    Brimlet::SoundManager::Instance()->CreateGameSound(nullptr);
}

}  // namespace uitest
