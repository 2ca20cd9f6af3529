/*
 * Checks which graphics lie under a screen point, and in what order the pointer events reach a
 * handler. SetUp builds one overlapping scene that the tests share: HitNames asks the event system
 * for the hits at a point, topmost first, while a Recorder added to an object logs the events
 * delivered there. Presses, drags and taps come from the fixture, so the logs show the whole way
 * from input to handler.
 */
#include "runtime/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/PointerEvents.h"
#include "runtime/ui/RectMask.h"

namespace brimtest {
namespace {

using rt::Vec2;

// Writes every pointer event it hears, with its object's name.
class Recorder : public rt::Component,
                 public rt::PointerDownHandler,
                 public rt::PointerUpHandler,
                 public rt::PointerClickHandler,
                 public rt::DragHandler {
public:
    // The log is borrowed, not owned: it has to stay alive for as long as events can still reach
    // this component.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(const rt::PointerEvent&) override { Add("down"); }
    void OnPointerUp(const rt::PointerEvent&) override { Add("up"); }
    void OnPointerClick(const rt::PointerEvent&) override { Add("click"); }
    void OnBeginDrag(const rt::PointerEvent&) override { Add("begin drag"); }
    void OnDrag(const rt::PointerEvent&) override { Add("drag"); }
    void OnEndDrag(const rt::PointerEvent&) override { Add("end drag"); }

private:
    // The name is that of the object holding the recorder, not of the graphic that was hit, which
    // is how the tests tell who handled an event.
    void Add(const char* what) { log_->push_back(name() + " " + what); }
    std::vector<std::string>* log_;
};

class EventSystemTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Background over the screen; a masked panel holding a scaled group with a button that
        // reaches past the mask's right edge; a see-through overlay; a popup canvas above.
        canvas_ = MakeCanvas();
        rt::Image* background = MakeImage("Background", canvas_->transform(), {0, 0}, {540, 960});
        (void)background;
        panel_ = MakeImage("Panel", canvas_->transform(), {0, 0}, {300, 300});  // 120..420, 330..630
        panel_->gameObject()->AddComponent<rt::RectMask>();
        // Its centre is 270 + 50, 480 + 50 = (320, 530). The button's offset and size are doubled
        // by the scale: centre 320 + 2 * 40 = 400, size 80 x 40.
        rt::RectTransform* scaled = MakeRect("Scaled", panel_->transform(), {50, 50}, {10, 10});
        scaled->SetLocalScale({2, 2, 1});
        MakeImage("Button", scaled, {40, 0}, {40, 20});  // 360..440, 510..550
        // Being later than the panel on the same canvas and covering the whole screen, it would
        // show up in the hit lists if it were a raycast target.
        MakeImage("Overlay", canvas_->transform(), {0, 0}, {540, 960})->raycastTarget = false;
        popupCanvas_ = MakeCanvas("PopupCanvas");
        popupCanvas_->SetSortingOrder(10);
        popup_ = MakeImage("Popup", popupCanvas_->transform(), {0, -400}, {540, 100});  // y 30..130
    }

    // Keeps the order of the raycast, so comparing the lists checks stacking as well as
    // membership.
    std::vector<std::string> HitNames(Vec2 p) {
        std::vector<std::string> out;
        for (const rt::RaycastHit& h : rt::EventSystem::current()->Raycast(p)) out.push_back(h.gameObject->name());
        return out;
    }

    rt::Canvas* canvas_ = nullptr;
    rt::Canvas* popupCanvas_ = nullptr;
    rt::Image* panel_ = nullptr;
    rt::Image* popup_ = nullptr;
};

TEST_F(EventSystemTest, HitsTheTopmostGraphicThroughNestedRectsAndMasks) {
    struct Case {
        const char* name;
        Vec2 point;
        std::vector<std::string> hits;
    };
    // At x 430 the button still reaches (to 440) but the mask and the panel end at 420, so only
    // the background is left. The point (361, 549) is one unit inside the scaled button; unscaled
    // it would end at y 540 and be missed.
    const Case cases[] = {
        {"button inside the mask", {380, 530}, {"Button", "Panel", "Background"}},
        {"button outside the mask", {430, 530}, {"Background"}},
        {"button's scaled edge", {361, 549}, {"Button", "Panel", "Background"}},
        {"panel only", {200, 400}, {"Panel", "Background"}},
        {"popup canvas above", {200, 100}, {"Popup", "Background"}},
        {"nothing but the background", {10, 900}, {"Background"}},
    };
    ASSERT_NE(rt::EventSystem::current(), nullptr);  // made by the first canvas
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HitNames(c.point), c.hits);
    }
}

TEST_F(EventSystemTest, GroupsThatBlockNoRaycastsLetPointersThrough) {
    auto* group = popup_->gameObject()->AddComponent<rt::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(HitNames({200, 100}), (std::vector<std::string>{"Background"}));
    group->blocksRaycasts = true;
    group->interactable = false;  // still hit: only controls stop answering
    EXPECT_EQ(HitNames({200, 100}), (std::vector<std::string>{"Popup", "Background"}));
    // The group blocks raycasts again by now, so the popup drops out of the hits only because its
    // canvas is inactive.
    popupCanvas_->gameObject()->SetActive(false);
    EXPECT_EQ(HitNames({200, 100}), (std::vector<std::string>{"Background"}));
}

TEST_F(EventSystemTest, DeliversPressReleaseClickToTheNearestHandler) {
    std::vector<std::string> log;
    panel_->gameObject()->AddComponent<Recorder>(&log);
    rt::EventSystem* events = rt::EventSystem::current();

    Press({380, 530});  // on the button, which has no handler: its parent panel hears it
    EXPECT_TRUE(events->IsPointerOverUI());
    // The current hit is the graphic under the pointer, even though a parent handles the press.
    // The null check has to stop the test before the name is read.
    ASSERT_NE(events->CurrentHit(), nullptr);
    EXPECT_EQ(events->CurrentHit()->name(), "Button");
    Release({380, 530});
    EXPECT_EQ(log, (std::vector<std::string>{"Panel down", "Panel up", "Panel click"}));

    log.clear();
    Press({200, 400});
    Release({10, 900});  // released off the panel, having moved there: a drag, no click
    // A drag in progress takes the place of the click, and the release is reported before the
    // drag's end.
    EXPECT_EQ(log, (std::vector<std::string>{"Panel down", "Panel begin drag", "Panel drag", "Panel up",
                                             "Panel end drag"}));

    log.clear();
    // Four steps give four drag events after a single begin, so the first step both begins the
    // drag and moves it.
    Drag({200, 400}, {200, 500}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"Panel down", "Panel begin drag", "Panel drag", "Panel drag",
                                             "Panel drag", "Panel drag", "Panel up", "Panel end drag"}));
    // One frame after the release no pointer counts as being over the UI, although the background
    // still covers that spot.
    AdvanceFrames(1);
    EXPECT_FALSE(events->IsPointerOverUI());
}

TEST_F(EventSystemTest, TapWithinOneFrameStillClicks) {
    std::vector<std::string> log;
    popup_->gameObject()->AddComponent<Recorder>(&log);
    // Press and release are both queued before a frame runs; neither may swallow the other.
    backend().Tap({100, 100});
    AdvanceFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Popup down", "Popup up", "Popup click"}));
}

}  // namespace
}  // namespace brimtest
