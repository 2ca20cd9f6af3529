// The desktop's alerts, toasts and ad screens, tapped and timed as a player sees them.
#include <gtest/gtest.h>

#include "platform/UiOverlayPresenter.h"
#include "runtime/render/Graphics.h"
#include "support/HeadlessFixture.h"

namespace {

// Checks the overlay through the engine's draw list, so a screen counts as shown only if it was
// drawn. Each test calls the overlay, runs frames so that the list is rebuilt, then looks for an
// object or text in it; taps go through the backend as player input.
class UiOverlayPresenterTest : public brimtest::HeadlessFixture {
protected:
    const rt::DrawCommand* Shown(const char* name) { return engine().graphics().drawList().FindObject(name); }
    void TapOn(const char* name) {
        const rt::DrawCommand* target = Shown(name);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(target, nullptr) << name << " is not shown";
        backend().Tap(target->bounds.center());
        AdvanceFrames(2);
    }
    platform::UiOverlayPresenter overlay;
};

TEST_F(UiOverlayPresenterTest, AlertButtonRunsItsActionOnceAndCloses) {
    int pressed = 0;
    overlay.ShowAlert("Disk Full!", "Please free up some space and try again", "OK", [&] { ++pressed; });
    AdvanceFrames(1);
    ASSERT_NE(engine().graphics().drawList().FindText("Please free up some space and try again"), nullptr);
    TapOn("AlertButton");
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(Shown("AlertButton"), nullptr);
}

TEST_F(UiOverlayPresenterTest, ToastGoesAfterTwoSecondsAndANewOneReplacesIt) {
    overlay.ShowToast("first");
    AdvanceFrames(1);
    overlay.ShowToast("second");
    Advance(1.0);
    EXPECT_EQ(engine().graphics().drawList().FindText("first"), nullptr);
    EXPECT_NE(engine().graphics().drawList().FindText("second"), nullptr);
    // Now 2.1 seconds after the second toast, which was still up at 1.0.
    Advance(1.1);
    EXPECT_EQ(engine().graphics().drawList().FindText("second"), nullptr);
}

TEST_F(UiOverlayPresenterTest, AdScreenCoversTheScreenUntilHidden) {
    overlay.ShowAdScreen(platform::AdKind::Rewarded, 3);
    AdvanceFrames(1);
    const rt::DrawCommand* screen = Shown("AdScreen");
    // Found pointers are used before the next frame, which draws anew.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->bounds.width, 540);
    overlay.HideAdScreen();
    AdvanceFrames(1);
    EXPECT_EQ(Shown("AdScreen"), nullptr);
}

}  // namespace
