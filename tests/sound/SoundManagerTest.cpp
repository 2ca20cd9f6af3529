// Loading the templates, the mute switches read from the player's keys, and sounds asked for
// before anything has loaded.
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "runtime/GameObject.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "sound/GameSoundManager.h"
#include "sound/SoundManager.h"
#include "support/DevelopmentLog.h"
#include "userdata/PlayerPrefsManager.h"

namespace {

using Brimlet::PlayerPrefsManager;

// Loads nothing in its set-up, because these tests are about what happens before, during and after
// a load.
class SoundManagerTest : public soundtest::SoundFixture {};

TEST_F(SoundManagerTest, TemplatesLoadUnderTheManagerOnceAndCompleteTheirCallers) {
    std::vector<std::string> done;
    manager().CreateLobbySound([&] { done.push_back("lobby"); });
    manager().CreateGameSound(nullptr);
    manager().CreateLobbySound([&] { done.push_back("lobby again"); });  // joins the running load
    // Completion comes with a later frame, never inside the call that began the load.
    EXPECT_TRUE(done.empty());
    AdvanceFrames(1);
    // Both callers are served by the one load, in the order they asked.
    EXPECT_EQ(done, (std::vector<std::string>{"lobby", "lobby again"}));
    EXPECT_EQ(manager().lobby().gameObject()->name(), "SoundPlayerLobby");
    EXPECT_EQ(manager().game().gameObject()->name(), "SoundPlayerGame");
    EXPECT_EQ(manager().lobby().transform()->parent(), manager().transform());
    manager().CreateLobbySound([&] { done.push_back("loaded"); });
    // Once the template is there the callback runs inside the call, so callers must be ready for
    // either timing.
    EXPECT_EQ(done.back(), "loaded");
    // Three requests for the lobby and one for the puzzle leave just two objects.
    EXPECT_EQ(manager().transform()->childCount(), 2);
    EXPECT_TRUE(problems().empty());
}

TEST_F(SoundManagerTest, SwitchesAreReadOnceWhenATemplateIsCreated) {
    EXPECT_FALSE(manager().bgmMute());
    // The switch is not remembered for templates that load later either; those follow the stored
    // keys.
    manager().SetBgmMute(true);  // nothing loaded: changes nothing
    EXPECT_FALSE(manager().bgmMute());
    // A key of 0 means muted and 1 means on. The lobby is created with music off and effects on,
    // then the keys are swapped before the puzzle is created, so the two templates end up
    // opposite.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::BGM, 0);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::SFX, 1);
    manager().CreateLobbySound(nullptr);
    AdvanceFrames(1);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::BGM, 1);  // read once: the lobby keeps its state
    PlayerPrefsManager::SetInt(PlayerPrefsManager::SFX, 0);
    manager().CreateGameSound(nullptr);
    AdvanceFrames(1);
    EXPECT_TRUE(manager().lobby().bgm().mute());
    EXPECT_TRUE(manager().lobby().jingle().mute());  // "bgm" covers jingles too
    EXPECT_FALSE(manager().lobby().sfx().mute());
    EXPECT_FALSE(manager().game().bgm().mute());
    EXPECT_TRUE(manager().game().sfx().mute());
    // Reading gives the first loaded template; writing sets all, and stores nothing.
    EXPECT_TRUE(manager().bgmMute());
    EXPECT_FALSE(manager().sfxMute());
    manager().SetSfxMute(true);
    manager().SetBgmMute(false);
    EXPECT_TRUE(manager().lobby().sfx().mute());
    EXPECT_FALSE(manager().lobby().bgm().mute());
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::SFX, 1), 0);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, 1), 1);
    // Removes the keys so that these values don't carry over to later tests.
    PlayerPrefsManager::DeleteKey(PlayerPrefsManager::BGM);
    PlayerPrefsManager::DeleteKey(PlayerPrefsManager::SFX);
}

TEST_F(SoundManagerTest, SoundsBeforeAnyTemplateLoadedAreLoggedNoOps) {
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
    GameSoundManager::Instance().PlaySFXLoop(E_SoundType::BLOCK_WILD_PLAY, 0);
    // lobby() gives a usable object even with no template loaded, so callers need no null check.
    manager().lobby().bgm().Play(Brimlet::E_LobbyBGM::qvr_bgm_title);
    manager().lobby().jingle().Play(Brimlet::E_LobbyJingle::NONE);
    manager().StopBGM();
    // Thirty frames give a sound that had merely been postponed the chance to start and be
    // noticed.
    AdvanceFrames(30);
    EXPECT_TRUE(mixer().plays().empty());
    EXPECT_EQ(!problems().empty(), brimtest::kDevelopmentLog);
    // A template that loads later plays as usual.
    LoadBoth();
    GameSoundManager::Instance().PlaySFX(E_SoundType::BLOCK_MATCH_THREE, 0);
    EXPECT_EQ(Started(), (std::vector<std::string>{"kx_sfx_block_normal_match_3"}));
}

TEST_F(SoundManagerTest, AFailedTemplateLoadCompletesWithNone) {
    bool done = false;
    // Begins as a real pointer, so that the null found afterwards must have been written by the
    // callback. Calling lobby() here also creates the one child counted below.
    Brimlet::SoundPlayer* arrived = &manager().lobby();
    // A failed load still calls back, with null, so a caller that waits for completion goes on but
    // must check the pointer.
    manager().CreateSound("NoSuchSounds", nullptr, [&](Brimlet::SoundPlayer* p) {
        done = true;
        arrived = p;
    });
    AdvanceFrames(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(arrived, nullptr);
    EXPECT_EQ(manager().transform()->childCount(), 1);  // only the stand-in made above
    EXPECT_FALSE(manager().bgmMute());
    ASSERT_FALSE(problems().empty());
    EXPECT_NE(problems().back().find("'NoSuchSounds' gave no SoundPlayer"), std::string::npos);
}

}  // namespace
