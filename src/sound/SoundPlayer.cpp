/*
 * Builds a template's music, jingle and effect channels, gives each its clip list and applies the
 * stored switches. The lists are shared and constant, so a channel made again later receives the
 * same list without a copy.
 */
#include "sound/SoundPlayer.h"

#include "runtime/GameObject.h"
#include "userdata/PlayerPrefsManager.h"

namespace Brimlet {

SoundPlayer::SoundPlayer(AudioClipList bgmClips, AudioClipList jingleClips, AudioClipList sfxClips, bool readSwitches)
    : arrBGM(std::make_shared<const AudioClipList>(std::move(bgmClips))),
      arrJingle(std::make_shared<const AudioClipList>(std::move(jingleClips))),
      arrSFX(std::make_shared<const AudioClipList>(std::move(sfxClips))),
      readSwitches_(readSwitches) {}

void SoundPlayer::Awake() {
    CreateBGM();
    CreateJingle();
    CreateSFX();
    if (!readSwitches_) return;
    // The default of 1 leaves sound on when nothing is stored. Jingles have no switch of their own
    // here and follow the music's.
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, 1) == 0) {
        _bgm->SetMute(true);
        _jingle->SetMute(true);
    }
    if (PlayerPrefsManager::GetInt(PlayerPrefsManager::SFX, 1) == 0) _sfx->SetMute(true);
}

BGMPlayer& SoundPlayer::bgm() {
    if (!_bgm) CreateBGM();
    return *_bgm;
}

JinglePlayer& SoundPlayer::jingle() {
    if (!_jingle) CreateJingle();
    return *_jingle;
}

SFXPlayer& SoundPlayer::sfx() {
    if (!_sfx) CreateSFX();
    return *_sfx;
}

// Each call adds a new component and points the handle at it, so bgm() calls this only when the
// handle is empty.
void SoundPlayer::CreateBGM() {
    _bgm = gameObject()->AddComponent<BGMPlayer>();
    _bgm->SetAudioClipList(arrBGM);
}

void SoundPlayer::CreateJingle() {
    _jingle = gameObject()->AddComponent<JinglePlayer>();
    _jingle->SetAudioClipList(arrJingle);
}

void SoundPlayer::CreateSFX() {
    _sfx = gameObject()->AddComponent<SFXPlayer>();
    // SFXPlayer passes the list on to the two sources made in its Awake, so that step must have
    // run by now.
    _sfx->SetAudioClipList(arrSFX);
}

}  // namespace Brimlet
