// The name the player types: what is kept of it, and that an empty one keeps the old name.
#include "characters/PopupChangeName.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "runtime/ui/InputField.h"
#include "ui/PopupManager.h"

namespace {

using Brimlet::PopupChangeName;

TEST(PopupChangeNameRules, ANameIsTrimmedCutAndFreeOfMarkupAndControls) {
    const std::pair<const char*, const char*> cases[] = {
        {"  Mia  ", "Mia"},
        {"<b>Mia</b>", "bMia/b"},
        {"<color=red>Mia</color>", "color=redMia"},  // cut at twelve
        {"Mi\ta\n\x7f", "Mia"},
        {"\xe3\x80\x80\xe3\x81\x82\xe3\x81\x84\xe3\x80\x80", "\xe3\x81\x82\xe3\x81\x84"},  // ideographic blanks around kana
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},  // counted in characters
        {"Mia\xff\xc3", "Mia"},                       // broken UTF-8
        {"Eleven char s", "Eleven char"},             // a blank left at the cut goes too
        {"\xe2\x80\xaeMia", "Mia"},                   // a direction override
        {"   ", ""},
    };
    for (const auto& [input, kept] : cases) EXPECT_EQ(PopupChangeName::CleanName(input), kept) << input;
}

class PopupChangeNameTest : public brimtest::CharacterFixture {
protected:
    rt::Handle<PopupChangeName> Open() {
        auto task = Brimlet::PopupManager::Instance()->Show<PopupChangeName>();
        EXPECT_TRUE(Await(task));
        rt::Handle<PopupChangeName> popup;
        task.Then([&](rt::Handle<PopupChangeName> p) { popup = p; });
        AdvanceFrames(1);
        Advance(1.0);
        return popup;
    }
};

TEST_F(PopupChangeNameTest, ApplyTakesACleanNameAndAnEmptyOneKeepsTheOld) {
    User().commonData().userName = "Mia";
    for (const auto& [typed, kept] : {std::pair{"   ", "Mia"}, std::pair{" Zoe ", "Zoe"}}) {
        rt::Handle<PopupChangeName> popup = Open();
        ASSERT_TRUE(popup);
        int hidden = 0;
        popup->delegateOnHide = [&] { ++hidden; };
        popup->textName->SetText(typed);
        EXPECT_TRUE(Press(popup->buttonApply));
        Advance(1.0);
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(popup->isShow());
        EXPECT_EQ(User().commonData().userName, kept);
    }
}

}  // namespace
