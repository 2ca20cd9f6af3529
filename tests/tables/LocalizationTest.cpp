/*
 * Checks the path from a stored or device language to the text and font a label shows.
 * LocalizationManager holds the language and keeps it in PlayerPrefs, the string table supplies
 * the text, and FontManager hands out the fonts. Labels are affected by all three, so the tests
 * vary the order in which labels, tables and fonts become ready. The manager, the preferences and
 * LC_ALL are shared by the whole process and are reset around each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TablesFixture.h"
#include "runtime/GameObject.h"
#include "runtime/PlayerPrefs.h"
#include "runtime/text/FontLibrary.h"
#include "runtime/ui/Text.h"
#include "tables/FontManager.h"
#include "tables/LocalizationManager.h"
#include "tables/LocalizationText.h"

namespace {

using namespace Brimlet;

class LocalizationTest : public brimtest::TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // The preferences are cleared before the manager is renewed, so no language from an
        // earlier test is left, either stored or in memory.
        rt::PlayerPrefs::DeleteAll();
        LocalizationManager::NewInstance();
        // The first fields are the id, the Korean text and the English text; the other languages
        // are left empty.
        WriteTable("stringtable", "130002,종료?,Quit?,,,,,,,\n130004,k,Text missing,,,,,,,\n");
    }
    void TearDown() override {
        // The environment belongs to the process, so a locale set by one test would otherwise
        // reach the next.
        unsetenv("LC_ALL");
        TablesFixture::TearDown();
    }

    // Makes a label whose Text starts with a font name of its own, so a test can tell whether the
    // label replaced the font or left it.
    LocalizationText* Label(const std::string& name, const std::string& id, LocalizationText::E_FontType type,
                            const std::string& font = "Own Font") {
        // Set up inactive, as a scene's label is, so it is enabled with its settings.
        rt::GameObject* go = rt::GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<rt::Text>()->font = font;
        LocalizationText* label = go->AddComponent<LocalizationText>();
        label->stringTableID = id;
        label->eFontType = type;
        go->SetActive(true);
        return label;
    }
};

TEST_F(LocalizationTest, LanguageIsStoredDeviceWide) {
    LocalizationManager& lang = LocalizationManager::Instance();
    // Nothing stored: the device's language is adopted and stored.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    lang.Initialize();
    EXPECT_EQ(rt::PlayerPrefs::GetInt("localLang", -1), LocalizationManager::JAPANESE);
    EXPECT_EQ(lang.GetCurrentLanguage(), LocalizationManager::JAPANESE);

    // A stored code without a column shows English and stays as it is.
    rt::PlayerPrefs::SetInt("localLang", 11);
    // A new manager has no language in memory, so Initialize must take the stored 11. The device's
    // language is not adopted this time, although LC_ALL still names Japanese.
    LocalizationManager::NewInstance();
    LocalizationManager::Instance().Initialize();
    EXPECT_EQ(LocalizationManager::Instance().GetCurrentLanguage(), 11);
    EXPECT_EQ(Load().GetstringtableRow("130002")->GetLocalString(), "Quit?");
    EXPECT_EQ(rt::PlayerPrefs::GetInt("localLang", -1), 11);

    // Never initialised and nothing stored: English, stored.
    rt::PlayerPrefs::DeleteAll();
    LocalizationManager::NewInstance();
    EXPECT_EQ(LocalizationManager::Instance().GetCurrentLanguage(), LocalizationManager::ENGLISH);
    // Asking for the language was enough to store it.
    EXPECT_EQ(rt::PlayerPrefs::GetInt("localLang", -1), LocalizationManager::ENGLISH);
}

TEST_F(LocalizationTest, DeviceLocalesMapToLanguageCodes) {
    // The language part decides: country, encoding and modifier may follow or be absent. nl_NL and
    // C name none of the table's languages, and both give 42.
    const std::pair<const char*, int> cases[] = {{"ko_KR.UTF-8", 23}, {"pt_BR", 28}, {"ru_RU.UTF-8@x", 30},
                                                 {"en", 10},          {"nl_NL", 42}, {"C", 42}};
    for (const auto& [locale, code] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(LocalizationManager::LanguageOfLocale(locale), code);
    }
}

TEST_F(LocalizationTest, ALabelRefusesTextSetByCodeWhenItHasAnId) {
    LocalizationText* bound = Label("Title", "130002", LocalizationText::E_FontType::STATIC);
    // The id "0" counts as no id, so this label accepts text from code.
    LocalizationText* free = Label("Free", "0", LocalizationText::E_FontType::STATIC);
    free->SetText("by code");
    bound->SetText("by code");
    EXPECT_EQ(free->text(), "by code");
    // The refused text leaves no trace, and the label is still empty because this test does not
    // load the tables.
    EXPECT_EQ(bound->text(), "");
    EXPECT_EQ(ProblemsWith("Title set stringTableId"), 1);
}

TEST_F(LocalizationTest, ALabelEnabledBeforeTheTablesShowsItsTextOnceTheyLoad) {
    LocalizationText* label = Label("Quit", "130002", LocalizationText::E_FontType::STATIC);
    FontManager::Instance();
    Advance(0.5);
    EXPECT_EQ(label->text(), "");
    Load();
    // Nothing enables the label again or calls it after the load; it has to find the tables by
    // itself within this time.
    Advance(0.21);
    EXPECT_EQ(label->text(), "Quit?");
    EXPECT_EQ(label->TextComponent()->font, "Own Font");
}

TEST_F(LocalizationTest, SettingTheFontReappliesItByFontType) {
    FontManager* fonts = FontManager::Instance();
    Load();
    LocalizationText* localised = Label("A", "130002", LocalizationText::E_FontType::LOCALIZATION);
    LocalizationText* fixed = Label("B", "130002", LocalizationText::E_FontType::LOCALIZATION_FONT_FIX);
    LocalizationText* fixedOff = Label("C", "130002", LocalizationText::E_FontType::STATIC);
    LocalizationText* system = Label("D", "130002", LocalizationText::E_FontType::SYSTEM);
    // A SYSTEM label takes its font as soon as it is enabled, while the LOCALIZATION one keeps its
    // own until SetFontAsync has run.
    EXPECT_EQ(system->TextComponent()->font, fonts->systemFont()->name);
    EXPECT_EQ(localised->TextComponent()->font, "Own Font");

    // Labels of the fixed kinds keep their font; the fixed localised one has its text set again.
    LocalizationManager::Instance().SetCurrentLanuage(LocalizationManager::KOREAN);
    bool done = false;
    fonts->SetFontAsync([&] { done = true; });
    // The callback must not run inside the call, so a caller has to let frames pass before it
    // relies on the new font.
    EXPECT_FALSE(done);
    AdvanceFrames(2);
    ASSERT_TRUE(done);
    ASSERT_TRUE(fonts->currentFont);
    EXPECT_EQ(fonts->currentFont->name, rt::FontLibrary::Shared().DefaultFamily());
    // After the switch to Korean, LOCALIZATION changes both font and text, LOCALIZATION_FONT_FIX
    // the text alone, and STATIC neither, so that label still reads "Quit?".
    EXPECT_EQ(localised->TextComponent()->font, fonts->currentFont->name);
    EXPECT_EQ(localised->text(), "종료?");
    EXPECT_EQ(fixed->TextComponent()->font, "Own Font");
    EXPECT_EQ(fixed->text(), "종료?");
    EXPECT_EQ(fixedOff->TextComponent()->font, "Own Font");
    EXPECT_EQ(fixedOff->text(), "Quit?");
}

TEST_F(LocalizationTest, TheSystemFontIsArialElseTheFirstInstalledFamily) {
    EXPECT_EQ(FontManager::SystemFontName({"Arial", "DejaVu Sans"}), "Arial");
    EXPECT_EQ(FontManager::SystemFontName({"DejaVu Sans", "Noto Sans CJK JP"}), "DejaVu Sans");
    // With no family installed the name is empty, so callers must be ready for that.
    EXPECT_EQ(FontManager::SystemFontName({}), "");
    EXPECT_EQ(FontManager::Instance()->systemFont()->size, 16);
}

}  // namespace
