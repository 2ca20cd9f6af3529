// The lobby's settings popup: the switches read from the stored preferences on every open, the
// music switch muting the music and the jingles, the texts, the rename and the support mail.
#include <gtest/gtest.h>

#include <string>

#include "LobbyFixture.h"
#include "characters/PopupChangeName.h"
#include "lobby/PopupSettings.h"
#include "platform/doubles/RecordingDevice.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/Toggle.h"
#include "sound/SoundManager.h"
#include "sound/SoundTemplates.h"
#include "ui/MailSender.h"
#include "userdata/PlayerPrefsManager.h"

namespace {

using namespace Brimlet;

// Fixture with lobby and game sound in place, so that the mute states can be read from the real
// sound manager while the popup's switches are moved.
class PopupSettingsTest : public brimtest::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The templates are registered before the two sounds are created, which are built from the
        // engine's assets.
        RegisterSoundTemplates(engine().assets());
        SoundManager::Instance()->CreateLobbySound(nullptr);
        SoundManager::Instance()->CreateGameSound(nullptr);
        AdvanceFrames(3);
    }
    void TearDown() override {
        // These are static and outlive the test. The opener is a local of the mail test and
        // already gone at this point, so the pointer must not be carried into the next test.
        MailSender::urlOpener = nullptr;
        MailSender::supportAddress.clear();
        LobbyFixture::TearDown();
    }
    // Shows the popup and lets one second pass, in which the callback fills the handle and the
    // popup opens. Callers check the handle, as it stays empty if no popup arrives.
    rt::Handle<PopupSettings> OpenSettings() {
        rt::Handle<PopupSettings> popup;
        PopupManager::Instance()->Show<PopupSettings>().Then([&popup](rt::Handle<PopupSettings> p) { popup = p; });
        Advance(1.0);
        return popup;
    }
    static SoundManager& Sound() { return *SoundManager::Instance(); }
};

TEST_F(PopupSettingsTest, TheSwitchesFollowTheStoredPreferencesOnEveryOpen) {
    struct Case {
        int bgm, sfx;
    };
    // All four combinations, ordered so that each round changes at least one switch. A popup that
    // kept its state from the round before would show it.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "bgm " << c.bgm << " sfx " << c.sfx);
        // As the puzzle's own music button leaves it.
        PlayerPrefsManager::SetInt(PlayerPrefsManager::BGM, c.bgm);
        PlayerPrefsManager::SetInt(PlayerPrefsManager::SFX, c.sfx);
        rt::Handle<PopupSettings> popup = OpenSettings();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->toggleMusic->isOn(), c.bgm == 1);
        EXPECT_EQ(popup->toggleSound->isOn(), c.sfx == 1);
        EXPECT_EQ(Sound().bgmMute(), c.bgm == 0);
        // The jingles follow the music preference, not the effects: with bgm 0 and sfx 1 they are
        // silent while the effects play.
        EXPECT_EQ(Sound().jingleMute(), c.bgm == 0);
        EXPECT_EQ(Sound().sfxMute(), c.sfx == 0);
        ASSERT_TRUE(Press(popup->buttonX));
        Advance(1.0);
        // The handle turns false once its popup is destroyed, so the next round gets a new one
        // that has to read the preferences again.
        EXPECT_FALSE(popup) << "released after use";
    }
}

TEST_F(PopupSettingsTest, MusicSwitchesMusicAndJinglesAndSoundOnlyTheEffects) {
    rt::Handle<PopupSettings> popup = OpenSettings();
    ASSERT_TRUE(popup);
    // Makes sure the music starts audible, so that the mute seen below comes from the switch.
    ASSERT_FALSE(Sound().bgmMute());
    popup->toggleMusic->SetIsOn(false);
    EXPECT_TRUE(Sound().bgmMute());
    EXPECT_TRUE(Sound().jingleMute());
    EXPECT_FALSE(Sound().sfxMute());
    // The fallback is 1, the opposite of the expected value, so a preference that was never
    // written cannot pass. The check for switching back on uses 0 for the same reason.
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, 1), 0);
    EXPECT_FALSE(popup->toggleMusic->graphic->enabled());

    popup->toggleSound->SetIsOn(false);
    EXPECT_TRUE(Sound().sfxMute());
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::SFX, 1), 0);

    popup->toggleMusic->SetIsOn(true);
    EXPECT_FALSE(Sound().bgmMute());
    EXPECT_FALSE(Sound().jingleMute());
    // Turning the music on again must leave the effects muted, as they were switched off
    // separately.
    EXPECT_TRUE(Sound().sfxMute());
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::BGM, 0), 1);
    EXPECT_TRUE(popup->toggleMusic->graphic->enabled());
}

TEST_F(PopupSettingsTest, ShowsTheIdsTheVersionAndTheNameAndRenamesThroughTheNamePopup) {
    // Set before the popup opens, as it takes its texts from here. The reference is used again at
    // the end to see the stored new name.
    CommonData& common = UserData::Instance().commonData();
    common.uid = "u-4711";
    common.userName = "Robin";
    rt::Handle<PopupSettings> popup = OpenSettings();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->textUID->text(), "UID: u-4711");
    EXPECT_EQ(popup->textVersion->text(), "Version: 1.1.01");
    EXPECT_EQ(popup->textSupport->text(), "Support");
    EXPECT_EQ(popup->textUserName->text(), "Robin");

    ASSERT_TRUE(Press(popup->buttonChangeName));
    rt::Handle<PopupChangeName> rename;
    // The press opens the name popup by itself; this only fetches a handle to it, which is filled
    // while time advances.
    PopupManager::Instance()->Get<PopupChangeName>().Then([&rename](rt::Handle<PopupChangeName> p) { rename = p; });
    Advance(1.0);
    ASSERT_TRUE(rename);
    ASSERT_TRUE(rename->gameObject()->activeInHierarchy());
    rename->textName->SetText("Sam");
    ASSERT_TRUE(Press(rename->buttonApply));
    // Time for the name popup to close, since the settings text is refreshed only after that.
    Advance(1.0);
    EXPECT_EQ(common.userName, "Sam");
    EXPECT_EQ(popup->textUserName->text(), "Sam") << "the new name shows once the name popup has closed";
}

TEST_F(PopupSettingsTest, TheSupportTextOpensTheSupportMail) {
    platform::RecordingStorePage opener;
    // The recording opener takes the link in place of a mail program and must be set before the
    // press.
    MailSender::urlOpener = &opener;
    MailSender::supportAddress = "help@example.com";
    rt::Handle<PopupSettings> popup = OpenSettings();
    ASSERT_TRUE(popup);
    // The button sits on the text's own object and is looked up by its path in the popup, so
    // renaming either part of that path breaks this test.
    rt::Transform* support = popup->transform()->Find("Board/TextSupport");
    ASSERT_NE(support, nullptr);
    ASSERT_TRUE(Press(support->gameObject()->GetComponent<rt::Button>()));
    ASSERT_EQ(opener.opened.size(), 1u);
    // A position of 0 from rfind with start 0 means the link begins with this text. What follows
    // the subject mark is left open.
    EXPECT_EQ(opener.opened[0].rfind("mailto:help@example.com?subject=", 0), 0u) << opener.opened[0];
}

}  // namespace
