// The engine's preference store across restarts of the engine, as the game sees it.
#include <gtest/gtest.h>

#include <fstream>

#include "runtime/PlayerPrefs.h"
#include "support/HeadlessFixture.h"

namespace {

class PlayerPrefsTest : public brimtest::HeadlessFixture {};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartWithoutAnExplicitSave) {
    rt::PlayerPrefs::SetInt("uid_life_count", 4);
    rt::PlayerPrefs::SetFloat("volume", 0.25f);
    rt::PlayerPrefs::SetString("localLang", "한국어");
    Restart();
    EXPECT_EQ(rt::PlayerPrefs::GetInt("uid_life_count"), 4);
    EXPECT_EQ(rt::PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(rt::PlayerPrefs::GetString("localLang"), "한국어");
}

TEST_F(PlayerPrefsTest, PauseWritesTheFileAtOnce) {
    rt::PlayerPrefs::SetInt("td", 1230);
    engine().NotifyPause(true);
    // A fresh store on the same file, as after the process was killed in the background.
    rt::PrefsStore reread(dataDir() / "prefs.txt");
    EXPECT_EQ(reread.GetInt("td"), 1230);
}

TEST_F(PlayerPrefsTest, CorruptFileAtStartIsMovedAsideAndTheGameStartsEmpty) {
    rt::PlayerPrefs::SetInt("kept", 1);
    Restart();
    {
        std::ofstream damage(dataDir() / "prefs.txt", std::ios::trunc);
        damage << "brimlet-prefs 1\nint 4 kept 1\nint 3 ha";  // cut off mid-write
    }
    Restart();
    EXPECT_FALSE(rt::PlayerPrefs::HasKey("kept"));
    EXPECT_FALSE(problems().empty());
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "prefs.txt.corrupt-1"));
    rt::PlayerPrefs::SetInt("fresh", 2);
    Restart();
    EXPECT_EQ(rt::PlayerPrefs::GetInt("fresh"), 2);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "prefs.txt.corrupt-1")) << "the damaged file is never deleted";
}

}  // namespace
