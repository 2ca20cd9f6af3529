// The level tutorial: the page of the level's tutorial index, its phases advanced by the
// background, the back key and every button of the page, one close at the end, and a fresh
// instance for the next tutorial.
#include <gtest/gtest.h>

#include <string>

#include "puzzle/engine/GameState.h"
#include "puzzle/scene/PopupTutorial.h"
#include "runtime/GameObject.h"
#include "support/HeadlessFixture.h"
#include "support/PopupCanvas.h"
#include "ui/PopupManager.h"

namespace {

using namespace Brimlet;

class PopupTutorialTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        rt::AssetLoader& loader = engine().assets();
        RegisterPopupTutorialTemplate(loader);
        brimtest::CreatePopupCanvas(loader);
    }
    // The tutorial of `index` shown and set, its closes counted.
    rt::Handle<PopupTutorial> Open(int index) {
        rt::Handle<PopupTutorial> popup;
        PopupManager::Instance()->Show<PopupTutorial>().Then([&](rt::Handle<PopupTutorial> p) { popup = p; });
        Advance(1.0);
        if (popup) popup->Set(index, [this] { ++closes; });
        return popup;
    }
    static int ShownPhase(const PopupTutorial& popup) {
        int shown = -1;
        for (size_t i = 0; i < popup._arrPhaseObj.size(); ++i)
            if (popup._arrPhaseObj[i] && popup._arrPhaseObj[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    static rt::Button* PhaseButton(const PopupTutorial& popup, int phase) {
        rt::Transform* t = popup._arrPhaseObj.at(phase)->transform()->Find("ButtonNext");
        return t ? t->gameObject()->GetComponent<rt::Button>() : nullptr;
    }
    // The problems the popup itself logged (the content's sprites are not built for these tests).
    int TutorialProblems() const {
        int n = 0;
        for (const std::string& p : problems()) n += p.find("PopupTutorial") != std::string::npos;
        return n;
    }
    int closes = 0;
};

TEST_F(PopupTutorialTest, EveryTutorialLevelHasItsPage) {
    const std::vector<std::vector<const char*>>& pages = TutorialPages();
    const int levels[] = {1, 2, 3, 4, 5, 16, 41, 66};
    ASSERT_EQ(pages.size(), std::size(levels));
    for (int level : levels) {
        SCOPED_TRACE(level);
        const int index = GameState::GetTutorialIndex(level, Enum_LevelType::Normal);
        rt::Handle<PopupTutorial> popup = Open(index);
        ASSERT_TRUE(popup);
        rt::Transform* board = popup->transform()->GetChild(1);
        for (int p = 0; p < board->childCount(); ++p)
            EXPECT_EQ(board->GetChild(p)->gameObject()->activeSelf(), p == index) << "page " << p;
        EXPECT_EQ(popup->_arrPhaseObj.size(), pages[index].size());
        EXPECT_EQ(ShownPhase(*popup), 0);
        popup->HideImmediately();
        AdvanceFrames(2);
    }
    EXPECT_EQ(closes, 8);
    EXPECT_EQ(TutorialProblems(), 0);
}

TEST_F(PopupTutorialTest, TheBackgroundTheBackKeyAndEveryButtonAdvance) {
    struct Case {
        const char* name;
        void (*press)(PopupTutorial&, int phase);
    };
    const Case cases[] = {
        {"background", [](PopupTutorial& p, int) { p.buttonBg->onClick.Raise(); }},
        {"back key", [](PopupTutorial& p, int) { p.AndroidBackButton(); }},
        {"the phase's button", [](PopupTutorial& p, int phase) { PhaseButton(p, phase)->onClick.Raise(); }},
        // A button of a phase not shown is bound all the same.
        {"a hidden phase's button", [](PopupTutorial& p, int phase) { PhaseButton(p, 1 - phase)->onClick.Raise(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closes = 0;
        rt::Handle<PopupTutorial> popup = Open(0);  // level 1: two phases
        ASSERT_TRUE(popup);
        ASSERT_EQ(popup->_arrPhaseObj.size(), 2u);
        c.press(*popup, 0);
        EXPECT_EQ(ShownPhase(*popup), 1);
        EXPECT_EQ(closes, 0);
        c.press(*popup, 1);
        c.press(*popup, 1);  // a press while it closes changes nothing
        Advance(1.0);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(popup) << "released after use";
    }
}

TEST_F(PopupTutorialTest, ASinglePhasePageClosesOnTheFirstTapAndTheNextStartsAtItsFirstPhase) {
    rt::Handle<PopupTutorial> single = Open(2);  // level 3: one phase
    ASSERT_TRUE(single);
    ASSERT_EQ(single->_arrPhaseObj.size(), 1u);
    single->buttonBg->onClick.Raise();
    Advance(1.0);
    EXPECT_EQ(closes, 1);

    rt::Handle<PopupTutorial> next = Open(4);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->_curPhase, 0);
    EXPECT_EQ(ShownPhase(*next), 0);
}

TEST_F(PopupTutorialTest, AnIndexWithoutAPageClosesAtOnceAndIsLogged) {
    for (int index : {-1, 8, 100}) {
        SCOPED_TRACE(index);
        closes = 0;
        Open(index);
        Advance(1.0);
        EXPECT_EQ(closes, 1) << "the level goes on";
    }
    EXPECT_EQ(TutorialProblems(), 3);
}

}  // namespace
