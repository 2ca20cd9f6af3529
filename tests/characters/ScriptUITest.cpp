// The script player: where each kind of script takes its lines, what shows while one runs and
// after it ends, and a narrative walked row by row with its backgrounds, portraits, skips and
// the name input.
#include "characters/ScriptUI.h"

#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "characters/CharacterAnimation.h"
#include "characters/PopupChangeName.h"
#include "characters/TalkingBoxCharacter.h"
#include "characters/TalkingBoxNarrative.h"
#include "characters/TalkingBoxNarrativeDirection.h"
#include "platform/Analytics.h"
#include "services/AnalyticsSdkManager.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "ui/PopupManager.h"

namespace {

using Brimlet::ScriptUI;
using Type = Brimlet::ScriptUI::E_Type;

// Keeps the narrative reports as "CATEGORY=... TYPE=...".
class NarrativeReports : public platform::Analytics {
public:
    // The manager's static pointer is set before Initialize, so the manager starts up with this
    // recorder already in place. The destructor goes the other way and clears the pointer before
    // Reset, so nothing static still points here once the fixture is gone.
    explicit NarrativeReports(std::vector<std::string>& out) : out_(out) {
        Brimlet::AnalyticsSdkManager::analytics = this;
        Brimlet::AnalyticsSdkManager::Initialize({});
    }
    ~NarrativeReports() override {
        Brimlet::AnalyticsSdkManager::analytics = nullptr;
        Brimlet::AnalyticsSdkManager::Reset();
    }
    // Reports success at once, inside the call, so no frames have to pass before the manager
    // learns the result.
    void Initialize(std::function<void(bool)> onComplete) override { onComplete(true); }
    void SetUserId(std::string) override {}
    // Events other than NARRATIVE_ENDED are dropped, and of that event's parameters just two are
    // kept, joined by a blank in the order the parameters come. CATEGORY=SKIP followed by
    // TYPE=002_N_A becomes "CATEGORY=SKIP TYPE=002_N_A". The tests compare the whole string, so a
    // change in parameter order would fail them too.
    void LogEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        if (name != "NARRATIVE_ENDED") return;
        std::string line;
        for (const auto& [key, value] : params)
            if (key == "CATEGORY" || key == "TYPE") line += (line.empty() ? "" : " ") + key + "=" + value;
        out_.push_back(line);
    }

private:
    // Borrowed from the fixture, which must keep the vector alive for as long as this recorder
    // exists.
    std::vector<std::string>& out_;
};

class ScriptUITest : public brimtest::CharacterFixture {
protected:
    // The base set-up comes first because the user, the character and the canvas used here belong
    // to it. The name is set before any script plays, since the expected lines have it filled in.
    void SetUp() override {
        CharacterFixture::SetUp();
        User().commonData().userName = "Mia";
        Character();
        script = engine().assets().Instantiate(Brimlet::kScriptUITemplate, canvas)->GetComponent<ScriptUI>();
        AdvanceFrames(30);  // the layer has slid out
    }
    // The counter is cleared before Execute, not after: a script without lines calls back inside
    // Execute, and a later reset would wipe out that call.
    void Play(const std::string& key, Type type) {
        ended = 0;
        script->Execute(key, type, [this] { ++ended; });
    }
    // Reads the text component itself, so the tests compare the line the player is shown, with the
    // name already filled in.
    std::string CharacterLine() const { return script->talkingBoxCharacter->textScript->text(); }
    Brimlet::TalkingBoxNarrative& Narrative() const { return *script->talkingBoxNarrative; }
    bool Shown() const { return script->gameObject()->activeSelf(); }

    ScriptUI* script = nullptr;
    int ended = 0;
    // Must stay declared before the recorder: members are built in declaration order and destroyed
    // in reverse, so the vector outlives the object that holds a reference to it.
    std::vector<std::string> events;
    // Built together with the fixture, hence before SetUp runs, so reporting is already redirected
    // when the script layer is created.
    NarrativeReports reports{events};
};

// All cases run on one layer, one after the other, so a case that left the player in a running
// state would also disturb those after it.
TEST_F(ScriptUITest, AScriptWithoutLinesEndsAtOnceWithoutShowingTheLayer) {
    const std::pair<std::string, Type> none[] = {
        {"001_03", Type::BEFORE_TASK},  // its only line is "NONE"
        {"001_04", Type::AFTER_TASK},   // no lines
        {"001", Type::END_EPISODE},     // "NONE"
        {"009", Type::START_EPISODE},   // no such episode
        {"001_02", Type::GROUP},        // its group is not done yet
        {"sp_001_01", Type::GROUP},     // special tasks never have one
    };
    for (const auto& [key, type] : none) {
        SCOPED_TRACE(key);
        Play(key, type);
        // No frame has been advanced since Play, so the end callback has to have run inside
        // Execute itself.
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(script->isPlaying());
        EXPECT_FALSE(Shown());
    }
}

// Two lines take two taps: the first moves from "Hello Mia!" to "All done.", and the second, on
// the last line, ends the script.
TEST_F(ScriptUITest, LinesShowOneByOneWithThePlayersNameThenTheScriptEnds) {
    Play("001", Type::START_EPISODE);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(CharacterLine(), "Hello Mia!");
    EXPECT_EQ(Character().charAnimation->eState(), Brimlet::CharacterAnimation::E_State::DISAPPOINTED) << "episode 1's opening";
    EXPECT_TRUE(Press(script->buttonNext));
    EXPECT_EQ(CharacterLine(), "All done.");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(Press(script->buttonNext));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(script->isPlaying());
    // No frame has passed since the script ended, and the layer is only expected to be hidden
    // thirty frames later. A tap in that gap must not run the end callback a second time.
    EXPECT_TRUE(Press(script->buttonNext));
    EXPECT_EQ(ended, 1) << "taps after the end do nothing";
    AdvanceFrames(30);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Character().gameObject()->activeSelf()) << "the character stays after an episode's script";
}

TEST_F(ScriptUITest, TaskScriptsHideTheCharacterAfterwardsAndTheGroupScriptNeedsTheGroupDone) {
    Play("sp_001_01", Type::BEFORE_TASK);
    EXPECT_EQ(CharacterLine(), "Hello Mia!") << "a special task's lines come from its own table";
    EXPECT_EQ(Character().charAnimation->eState(), Brimlet::CharacterAnimation::E_State::SPEAKING);
    // A skip counts as an end: the callback runs once, just as it does after the last line.
    EXPECT_TRUE(Press(script->buttonSkip));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Character().gameObject()->activeSelf());

    // With its two neighbours done, 001_01 gets its group script although it is not marked done
    // itself. Without these calls the group would still be open, and Execute would end at once, as
    // it does for 001_02 in the test of scripts without lines.
    Done(1, "001_02", 1);
    Done(1, "001_03", 1);  // only 001_01 is left in group 1, so its group script plays
    Play("001_01", Type::GROUP);
    EXPECT_EQ(CharacterLine(), "Mia and Mia");
    EXPECT_TRUE(script->talkingBoxCharacter->goBoxTailRight->activeSelf());
    // The group script is still on its line here, so this Execute takes over from a running
    // script. The box must swap its tail, not show the old one and the new one together.
    Play("001_02", Type::BEFORE_TASK);
    EXPECT_TRUE(script->talkingBoxCharacter->goBoxTailCenter->activeSelf()) << "a clothes task speaks from the dress room";
    EXPECT_FALSE(script->talkingBoxCharacter->goBoxTailRight->activeSelf());
}

TEST_F(ScriptUITest, ANarrativeWalksItsRowsWithTheirBoxesBackgroundsAndPortraits) {
    User().episode = 2;
    Play("002", Type::NARRATIVE);
    // Both boxes are fetched once and checked after each tap, so a row is tested for the box it
    // shows and also for the one it must hide.
    auto* right = script->talkingBoxNarrative->_talkingBoxRight.Get();
    auto* left = script->talkingBoxNarrative->_talkingBoxLeft.Get();
    EXPECT_TRUE(right->gameObject()->activeSelf());
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_EQ(right->textTalk->text(), "Line one");
    EXPECT_EQ(right->textName->text(), "Mia");
    EXPECT_EQ(script->imageBackground->sprite, Brimlet::EpisodeResources::Instance()->GetNarrativeBackground(0));
    EXPECT_TRUE(Press(script->buttonNext));
    EXPECT_TRUE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
    EXPECT_EQ(left->textName->text(), "Ellie");
    ASSERT_NE(left->currentFace(), nullptr);
    EXPECT_TRUE(left->currentFace()->goBad->activeSelf());
    EXPECT_EQ(script->imageBackground->sprite, Brimlet::EpisodeResources::Instance()->GetNarrativeBackground(1));
    // Reaching the last row is not yet the end. The report is sent by the tap that leaves it, and
    // its TYPE is the id of that last row, 002_N_B.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Press(script->buttonNext));  // on the last row
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "CATEGORY=END TYPE=002_N_B");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Character().gameObject()->activeSelf()) << "hidden after a narrative";
}

// The rows come in the order 001_N_A, 001_N_B, 001_N_GAP, 001_N_INPUT_NAME, and each takes exactly
// one tap.
TEST_F(ScriptUITest, ARowWithoutALineOrBoxStillTakesItsTurnAndItsBackground) {
    Play("001", Type::NARRATIVE);
    EXPECT_TRUE(Press(script->buttonNext));  // 001_N_B, angry style
    auto* left = script->talkingBoxNarrative->_talkingBoxLeft.Get();
    // The angry style reaches the text in two ways: the size as a tag around the line, bold and
    // italic as flags on the component.
    EXPECT_EQ(left->textTalk->text(), "<size=40>Line two</size>");
    EXPECT_TRUE(left->textTalk->bold && left->textTalk->italic);
    // Held until the end of the test. The gap row hides the left box and the name row uses another
    // one, and the same portrait must still be the current one after both.
    Brimlet::Character2DFace* ellie = left->currentFace();
    EXPECT_TRUE(Press(script->buttonNext));  // 001_N_GAP: no line, no box
    // If a row without a line were passed over, its background would not be seen and the next tap
    // would land one row too far.
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "001_N_GAP");
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_EQ(script->imageBackground->sprite, Brimlet::EpisodeResources::Instance()->GetNarrativeBackground(2));
    EXPECT_TRUE(Press(script->buttonNext));  // 001_N_INPUT_NAME, in step: the name row shows its own line
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "001_N_INPUT_NAME");
    EXPECT_EQ(script->talkingBoxNarrative->_talkingBoxNoCharacter->textTalk->text(), "Your name?");
    EXPECT_EQ(ellie, left->currentFace()) << "a speaker keeps one portrait";
}

TEST_F(ScriptUITest, SkippingTheFirstNarrativeBeforeTheNameInputLandsThereAndTheNameGoesOn) {
    Play("001", Type::NARRATIVE);
    // The skip leaves 001_N_A and stops at the name row, because the player still has to be asked.
    // The report names the row that was left, not the one reached, and the gap row's background is
    // not applied on the way.
    EXPECT_TRUE(Press(script->buttonSkip));
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "001_N_INPUT_NAME");
    EXPECT_EQ(script->imageBackground->sprite, Brimlet::EpisodeResources::Instance()->GetNarrativeBackground(0)) << "the name row's own";
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "CATEGORY=SKIP_NAME_BEFORE TYPE=001_N_A");
    AdvanceFrames(5);
    rt::Handle<Brimlet::PopupChangeName> popup;
    // The popup is handed over through a task, so the handle is read only after further frames
    // have run.
    Brimlet::PopupManager::Instance()->Get<Brimlet::PopupChangeName>().Then([&](auto p) { popup = p; });
    AdvanceFrames(2);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->isShow());
    Advance(1.0);
    // The angle brackets and the line break are dropped and the outer blanks trimmed, which leaves
    // "bZoe/b". At six characters it is under the limit of twelve, so nothing is cut.
    popup->textName->SetText("  <b>Zoe</b>\n ");
    EXPECT_TRUE(Press(popup->buttonApply));
    Advance(1.0);
    EXPECT_EQ(User().commonData().userName, "bZoe/b");
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "001_N_C") << "the narrative goes on once the popup has closed";
    EXPECT_EQ(script->talkingBoxNarrative->_talkingBoxRight->textTalk->text(), "Nice to meet you bZoe/b");

    // No name row lies ahead any more, so the same button now ends the narrative and reports
    // another category.
    EXPECT_TRUE(Press(script->buttonSkip));  // after the name input
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "CATEGORY=SKIP_NAME_AFTER TYPE=001_N_C");
    EXPECT_EQ(ended, 1);
}

// The player taps where a line is drawn: on the character's box, then on the narrative's boxes,
// up to the name popup with its question over the field.
TEST_F(ScriptUITest, ATapOnTheTalkingBoxShowsTheNextLine) {
    auto* layout = canvas->gameObject()->GetComponent<rt::Canvas>();
    layout->scaleMode = rt::Canvas::ScaleMode::ScaleWithScreenSize;
    // A frame runs first so that the draw list matches the present row, and the tap goes to the
    // centre of what was drawn. A failed ASSERT leaves only the lambda, which is also why it must
    // return nothing.
    const auto tapOn = [this](const char* name) {
        AdvanceFrames(1);
        const rt::DrawCommand* drawn = engine().graphics().drawList().FindObject(name);
        ASSERT_NE(drawn, nullptr) << name << " is not drawn";
        backend().Tap(drawn->bounds.center());
        AdvanceFrames(2);
    };
    Play("001", Type::START_EPISODE);
    AdvanceFrames(30);
    tapOn("Bg");
    EXPECT_EQ(CharacterLine(), "All done.");

    User().episode = 2;
    Play("002", Type::NARRATIVE);
    AdvanceFrames(30);
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "002_N_A");
    // The two taps hit different parts of a box, the text panel and then the name plate, and both
    // must count as "next". The second falls on the last row and so ends the narrative.
    tapOn("TalkBg");
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "002_N_B");
    tapOn("NameBg");
    EXPECT_EQ(ended, 1);

    // The block above set the episode to 2, so it is put back before episode 1's narrative plays.
    User().episode = 1;
    Play("001", Type::NARRATIVE);
    AdvanceFrames(30);
    tapOn("TalkBg");
    tapOn("TalkBg");
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "001_N_GAP") << "a row that shows no box";
    // This row draws no box for tapOn to find, so a fixed point on the screen is tapped, and the
    // narrative must still go on.
    backend().Tap({270, 480});
    AdvanceFrames(2);
    EXPECT_EQ(Narrative().GetCurrentNarrativeId(), "001_N_INPUT_NAME");
    rt::Handle<Brimlet::PopupChangeName> popup;
    Brimlet::PopupManager::Instance()->Get<Brimlet::PopupChangeName>().Then([&](auto p) { popup = p; });
    AdvanceFrames(60);
    ASSERT_TRUE(popup);
    const rt::Transform* title = popup->transform()->Find("Board/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject()->GetComponent<rt::Text>()->text(), "Your name?") << "the popup's title asks the question";
}

// This narrative has no name row to stop at, so one skip ends it, with the plain SKIP category and
// the id of the row being shown.
TEST_F(ScriptUITest, SkippingAnotherEpisodesNarrativeEndsIt) {
    User().episode = 2;
    Play("002", Type::NARRATIVE);
    EXPECT_TRUE(Press(script->buttonSkip));
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "CATEGORY=SKIP TYPE=002_N_A");
}

}  // namespace
