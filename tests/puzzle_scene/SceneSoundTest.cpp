/*
 * Checks which clips start while the goals slide runs and while the settings switches are pressed.
 * SetUp registers the templates, builds a canvas by hand and gives GameState one target for the
 * slide to show. Each test then acts, moves simulated time on and looks for clip names in
 * Started(). That list is also read with its result dropped, to leave earlier clips out of the
 * next check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/PopupIngameStartSlide.h"
#include "puzzle/scene/UIIngame.h"
#include "puzzle/scene/UIIngameSetting.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "sound/SoundFixture.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace {

using namespace Brimlet;
using Clips = std::vector<std::string>;

class SceneSoundTest : public soundtest::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Templates must be registered before Instantiate can find them by name, and the canvas
        // must exist before the cover manager is placed under it.
        rt::AssetLoader& loader = engine().assets();
        RegisterUiTemplates(loader);
        RegisterIngameUITemplates(loader);
        RegisterIngameStartSlideTemplate(loader);
        canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        loader.Instantiate("CoverManager", canvas);
        LoadBoth();
        GameState& state = *GameState::Instance();
        state.leveldata.clear_rawcondition = "BA:10";
        state.collectTargets = state.leveldata.GetCollectData();
        (void)Started();
    }
    static bool Has(const Clips& clips, const std::string& clip) {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }

    rt::RectTransform* canvas = nullptr;
};

TEST_F(SceneSoundTest, TheInGameMusicStartsOnlyWhenTheSlideHasGone) {
    // The lobby's music plays first, so the test can show both that the level's music starts and
    // that this one ends.
    manager().lobby().bgm().Play(E_LobbyBGM::qvr_bgm_lobby);
    (void)Started();
    (void)PopupManager::Instance()->Show<PopupIngameStartSlide>();
    AdvanceFrames(3);
    const Clips start = Started();
    EXPECT_TRUE(Has(start, "kx_sfx_level_start"));
    EXPECT_EQ(std::count(start.begin(), start.end(), "kx_sfx_common_pop_in"), 1) << "asked twice in one frame, heard once";
    // Untouched, the slide lasts 0.5 + 0.6 + 0.4 = 1.5 seconds. After one second it is still up;
    // the next 0.6 carries the time past its end.
    Advance(1.0);
    EXPECT_FALSE(Has(Started(), "qvr_bgm_in"));
    Advance(0.6);
    const Clips end = Started();
    EXPECT_TRUE(Has(end, "kx_sfx_common_pop_out"));
    EXPECT_TRUE(Has(end, "qvr_bgm_in"));
    Advance(2.0);  // its fade out
    for (const std::string& voice : Heard()) EXPECT_EQ(voice.find("qvr_bgm_lobby"), std::string::npos) << "the lobby's music stops";
}

TEST_F(SceneSoundTest, TheSoundSwitchClicksOnlyWhenItTurnsTheSoundOn) {
    auto* ui = engine().assets().Instantiate(UIIngame::kTemplate, canvas)->GetComponent<UIIngame>();
    ui->Init();
    ui->SetEnable(true);
    UIIngameSetting& setting = *ui->UIIngameSetting;
    // The first press mutes and the second unmutes. The switch takes effect before the click is
    // asked for, so only the second press is heard.
    setting.OnSFXButton();
    AdvanceFrames(2);
    EXPECT_FALSE(Has(Started(), "zq_sfx_common_button")) << "muted before the click";
    setting.OnSFXButton();
    AdvanceFrames(2);
    EXPECT_TRUE(Has(Started(), "zq_sfx_common_button"));

    setting.OnBGMButton();
    EXPECT_TRUE(manager().bgmMute());
    setting.OnBGMButton();
    EXPECT_FALSE(manager().bgmMute());
    // No frame is advanced after the press, so the music has to start within the button's handler.
    EXPECT_TRUE(Has(Started(), "qvr_bgm_in")) << "music back on plays the level's music";
}

}  // namespace
