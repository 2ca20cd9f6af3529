/*
 * Checks text through its two outputs: the draw command it leaves in the draw list, and the
 * preferred size it offers to layout. One test compares drawn bounds with the label's rect. The
 * other puts two texts in a fitted row and shortens one, so the change must travel from the text
 * through the group to the row's own size.
 */
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/LayoutRebuilder.h"

namespace brimtest {
namespace {

class TextTest : public UiFixture {
protected:
    rt::Text* MakeText(const std::string& name, rt::Transform* parent, const std::string& text) {
        auto* t = MakeRect(name, parent, {0, 0}, {300, 100})->gameObject()->AddComponent<rt::Text>();
        t->SetText(text);
        return t;
    }
};

TEST_F(TextTest, DrawsItsStringInsideItsRect) {
    rt::Canvas* canvas = MakeCanvas();
    rt::Text* label = MakeText("Label", canvas->transform(), "<color=#FF0000>Hello</color> world");
    label->alignment = rt::TextAlignment::MiddleCenter;
    AdvanceFrames(1);
    // The list is searched by the visible string, so the colour tags must be gone from it.
    const rt::DrawCommand* c = engine().graphics().drawList().FindText("Hello world");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objectName, "Label");
    // A 300 x 100 rect centred at (270, 480) starts at 270 - 150 = 120 and 480 - 50 = 430.
    const rt::Rect box{120, 430, 300, 100};
    EXPECT_TRUE(box.Contains({c->bounds.x, c->bounds.y}));
    EXPECT_TRUE(box.Contains({c->bounds.xMax() - 0.01f, c->bounds.yMax() - 0.01f}));
    EXPECT_NEAR(c->bounds.center().x, 270, 3);

    label->SetText("");
    AdvanceFrames(1);
    EXPECT_EQ(engine().graphics().drawList().FindText("Hello world"), nullptr);
}

TEST_F(TextTest, FittedRowShrinksWhenATextShrinks) {
    rt::Canvas* canvas = MakeCanvas();
    rt::RectTransform* row = MakeRect("Row", canvas->transform(), {0, 0}, {10, 10});
    auto* group = row->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    auto* fitter = row->gameObject()->AddComponent<rt::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = rt::ContentSizeFitter::Fit::PreferredSize;
    rt::Text* count = MakeText("Count", row, "123456789");
    // Without wrapping, the preferred width follows the length of the string.
    count->wrap = false;
    MakeText("Unit", row, "coins")->wrap = false;

    rt::LayoutRebuilder::ForceRebuild(*row);
    const float wide = row->rect().width;
    EXPECT_GT(wide, 0);
    EXPECT_GT(row->rect().height, 0);
    count->SetText("1");
    // No rebuild is forced this time: SetText alone must have the row laid out again by the next
    // frame.
    AdvanceFrames(1);
    EXPECT_LT(row->rect().width, wide);
    EXPECT_NEAR(count->rectTransform()->rect().width, count->Layout().preferredWidth, 1e-3f);
}

}  // namespace
}  // namespace brimtest
