/*
 * Lets layout groups and size fitters arrange plain child rects and compares the result with
 * hand-computed positions. ExpectPlaced forces a rebuild through Placed, which turns screen rects
 * into offsets from the group's upper-left corner, so expected values read like a page from the
 * top down. Sizes of fitted groups are checked on the local rect instead, which is measured from
 * the centre pivot.
 */
#include "runtime/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/ContentSizeFitter.h"
#include "runtime/ui/LayoutElement.h"
#include "runtime/ui/LayoutRebuilder.h"

namespace brimtest {
namespace {

using rt::Rect;
using rt::RectTransform;
using rt::Vec2;

class LayoutGroupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
        group_ = MakeRect("Group", canvas_->transform(), {0, 0}, {400, 200});  // 70..470, 380..580
    }

    // Child rects relative to the group's upper-left corner, y down, after a rebuild.
    std::vector<Rect> Placed(const std::vector<RectTransform*>& children) {
        rt::LayoutRebuilder::ForceRebuild(*group_);
        const Rect g = ScreenRect(*group_);
        std::vector<Rect> out;
        for (RectTransform* c : children) {
            const Rect r = ScreenRect(*c);
            // Screen y runs up, so the distance from the top is the difference of the upper edges:
            // a child ending at 575 in a group ending at 580 gets 5.
            out.push_back({r.x - g.x, g.yMax() - r.yMax(), r.width, r.height});
        }
        return out;
    }

    void ExpectPlaced(const std::vector<RectTransform*>& children, const std::vector<Rect>& expected) {
        const std::vector<Rect> got = Placed(children);
        // A length mismatch stops here, before the loop could index past the shorter list.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(children[i]->name());
            EXPECT_TRUE(Near(got[i], expected[i]));
        }
    }

    rt::Canvas* canvas_ = nullptr;
    RectTransform* group_ = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
    auto* row = group_->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    // Left, right, top, bottom: 370 x 180 of the 400 x 200 group remains for the children. B
    // starts at 10 + 50 + 10 = 70.
    row->padding = {10, 20, 5, 15};
    row->spacing = 10;
    RectTransform* a = MakeRect("A", group_, {0, 0}, {50, 40});
    RectTransform* b = MakeRect("B", group_, {0, 0}, {100, 60});
    ExpectPlaced({a, b}, {{10, 5, 50, 40}, {70, 5, 100, 60}});

    // The spare 210 is halved, so A starts at 10 + 105 = 115; vertically each child is centred by
    // itself, A at 5 + (180 - 40) / 2 = 75.
    row->childAlignment = rt::Alignment::MiddleCenter;  // 160 of 370 used; height 180 to share
    ExpectPlaced({a, b}, {{115, 75, 50, 40}, {175, 65, 100, 60}});

    // All of the spare 210 now goes to the left: 10 + 210 = 220. Expanded to 180, the heights
    // leave nothing to align vertically.
    row->childAlignment = rt::Alignment::LowerRight;
    row->childControlHeight = row->childForceExpandHeight = true;
    ExpectPlaced({a, b}, {{220, 5, 50, 180}, {280, 5, 100, 180}});
}

TEST_F(LayoutGroupTest, ControlledChildrenTakePreferredSizesAndShareTheRest) {
    auto* column = group_->gameObject()->AddComponent<rt::VerticalLayoutGroup>();
    // With control on, the 10 x 10 sizes given below no longer count: heights come from the layout
    // elements and the width is stretched to the group's 400.
    column->childControlHeight = column->childControlWidth = true;
    column->childForceExpandWidth = true;
    column->spacing = 20;
    RectTransform* a = MakeRect("A", group_, {0, 0}, {10, 10});
    a->gameObject()->AddComponent<rt::LayoutElement>()->preferredHeight = 30;
    RectTransform* b = MakeRect("B", group_, {0, 0}, {10, 10});
    b->gameObject()->AddComponent<rt::LayoutElement>()->preferredHeight = 50;
    RectTransform* skipped = MakeRect("Skipped", group_, {0, 0}, {10, 10});
    skipped->gameObject()->AddComponent<rt::LayoutElement>()->ignoreLayout = true;
    ExpectPlaced({a, b}, {{0, 0, 400, 30}, {0, 50, 400, 50}});

    // 200 - 30 - 50 - 20 = 100 is left, so A grows to 80 and B to 100, starting at 80 + 20.
    column->childForceExpandHeight = true;  // 100 left over: 50 more each
    ExpectPlaced({a, b}, {{0, 0, 400, 80}, {0, 100, 400, 100}});
    // The ignored child takes no share and no spacing, and stays at the group's centre.
    EXPECT_TRUE(Near(ScreenRect(*skipped), {265, 475, 10, 10}));
}

TEST_F(LayoutGroupTest, FittedGroupShrinksWhenAChildShrinksOrGoes) {
    auto* row = group_->gameObject()->AddComponent<rt::HorizontalLayoutGroup>();
    row->spacing = 10;
    row->padding = {5, 5, 0, 0};
    auto* fitter = group_->gameObject()->AddComponent<rt::ContentSizeFitter>();
    // Width adds up, 5 + 100 + 10 + 60 + 5 = 180, while height is that of the tallest child, 80.
    fitter->horizontalFit = fitter->verticalFit = rt::ContentSizeFitter::Fit::PreferredSize;
    RectTransform* a = MakeRect("A", group_, {0, 0}, {100, 40});
    RectTransform* b = MakeRect("B", group_, {0, 0}, {60, 80});
    rt::LayoutRebuilder::ForceRebuild(*group_);
    EXPECT_TRUE(Near(group_->rect(), {-90, -40, 180, 80}));

    // The row does not control its children, so their own sizes are what it measures: 5 + 100 + 10
    // + 20 + 5 = 140.
    b->SetSizeDelta({20, 20});
    AdvanceFrames(1);  // the canvas lays out before it draws
    EXPECT_TRUE(Near(group_->rect(), {-70, -20, 140, 40}));

    // An inactive child takes its spacing with it: 5 + 100 + 5 = 110.
    b->gameObject()->SetActive(false);
    rt::LayoutRebuilder::ForceRebuild(*group_);
    EXPECT_TRUE(Near(group_->rect(), {-55, -20, 110, 40}));
    (void)a;
}

TEST_F(LayoutGroupTest, NestedFittersMeasureChildrenFirst) {
    auto* column = group_->gameObject()->AddComponent<rt::VerticalLayoutGroup>();
    auto* outer = group_->gameObject()->AddComponent<rt::ContentSizeFitter>();
    outer->verticalFit = rt::ContentSizeFitter::Fit::PreferredSize;
    // Inner starts 10 high and has to grow to 30 + 45 = 75 before the outer column measures it; in
    // the other order the group would come out 10 high.
    RectTransform* inner = MakeRect("Inner", group_, {0, 0}, {100, 10});
    inner->gameObject()->AddComponent<rt::VerticalLayoutGroup>();
    inner->gameObject()->AddComponent<rt::ContentSizeFitter>()->verticalFit = rt::ContentSizeFitter::Fit::PreferredSize;
    MakeRect("Item1", inner, {0, 0}, {100, 30});
    MakeRect("Item2", inner, {0, 0}, {100, 45});
    rt::LayoutRebuilder::ForceRebuild(*group_);
    EXPECT_NEAR(inner->rect().height, 75, 1e-3f);
    EXPECT_NEAR(group_->rect().height, 75, 1e-3f);
    (void)column;
}

TEST_F(LayoutGroupTest, GridFillsRowsByConstraint) {
    auto* grid = group_->gameObject()->AddComponent<rt::GridLayoutGroup>();
    grid->cellSize = {80, 50};
    grid->spacing = {10, 5};
    std::vector<RectTransform*> cells;
    // The 1 x 1 sizes are there to be overridden by cellSize.
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("C" + std::to_string(i), group_, {0, 0}, {1, 1}));
    // Flexible: as many columns as fit in 400 (four).
    ExpectPlaced(cells, {{0, 0, 80, 50}, {90, 0, 80, 50}, {180, 0, 80, 50}, {270, 0, 80, 50}, {0, 55, 80, 50}});

    // Four columns took 4 * 80 + 3 * 10 = 350, where five would need 440. Two take 170, so the
    // block starts at (400 - 170) / 2 = 115. Three rows make 3 * 50 + 2 * 5 = 160.
    grid->constraint = rt::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = rt::Alignment::UpperCenter;  // a 170-wide block in 400
    ExpectPlaced(cells, {{115, 0, 80, 50}, {205, 0, 80, 50}, {115, 55, 80, 50}, {205, 55, 80, 50}, {115, 110, 80, 50}});
    EXPECT_NEAR(grid->PreferredSize(RectTransform::Axis::Horizontal), 170, 1e-4f);
    EXPECT_NEAR(grid->PreferredSize(RectTransform::Axis::Vertical), 160, 1e-4f);
}

}  // namespace
}  // namespace brimtest
