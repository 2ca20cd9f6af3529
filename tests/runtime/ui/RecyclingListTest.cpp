#include "runtime/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "runtime/ui/ScrollRect.h"

namespace brimtest {
namespace {

using rt::Vec2;

// A 300 x 400 view (screen 120..420, 280..680) listing 100-high cells: four in view at a time,
// five when one is cut across.
class RecyclingListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        rt::ScrollRect* scroll = MakeScrollView();
        scroll->inertia = false;
        list_ = scroll->gameObject()->AddComponent<rt::RecyclingList>();
        list_->cellSize = {300, 100};
        list_->createCell = [](rt::RectTransform& parent) {
            return MakeImage("Cell", &parent, {0, 0}, {1, 1})->gameObject();
        };
        list_->fillCell = [this](rt::GameObject& cell, int index) {
            cell.SetName("Cell " + std::to_string(index));
            fills_.push_back(index);
        };
    }

    // Indices shown, each with its cell's top edge below the view's top.
    std::vector<std::pair<int, float>> Shown() {
        std::vector<std::pair<int, float>> out;
        for (const auto& [index, cell] : list_->pool().Visible())
            out.emplace_back(index, 680 - ScreenRect(*static_cast<rt::RectTransform*>(cell->transform())).yMax());
        return out;
    }

    rt::RecyclingList* list_ = nullptr;
    std::vector<int> fills_;
};

TEST_F(RecyclingListTest, OnlyCellsInViewExistAndScrollingReusesThem) {
    list_->ReloadData(50);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, float>>{{0, 0}, {1, 100}, {2, 200}, {3, 300}, {4, 400}}));
    EXPECT_EQ(list_->pool().createdCount(), 5);

    Drag({270, 400}, {270, 550}, 5);  // 150 up: cell 0 leaves, 5 comes in
    AdvanceFrames(1);
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, float>>{{1, -50}, {2, 50}, {3, 150}, {4, 250}, {5, 350}}));
    EXPECT_EQ(list_->pool().createdCount(), 5);
    EXPECT_EQ(fills_, (std::vector<int>{0, 1, 2, 3, 4, 5}));  // the cells that stayed were not refilled
    ASSERT_NE(Drawn("Cell 5"), nullptr);
    EXPECT_EQ(Drawn("Cell 0"), nullptr);

    fills_.clear();
    list_->ScrollToIndex(20);
    EXPECT_EQ(fills_, (std::vector<int>{20, 21, 22, 23, 24}));
    EXPECT_EQ(Shown().front(), (std::pair<int, float>{20, 0}));
    list_->ScrollToIndex(49);  // as far as the end allows: the last four in view
    EXPECT_EQ(Shown().front(), (std::pair<int, float>{46, 0}));
    EXPECT_EQ(Shown().back().first, 49);
    EXPECT_EQ(list_->pool().createdCount(), 5);
}

TEST_F(RecyclingListTest, ReloadStartsOverAndFitsAShorterList) {
    list_->ReloadData(50);
    list_->ScrollToIndex(30);
    fills_.clear();
    list_->ReloadData(2);
    EXPECT_EQ(fills_, (std::vector<int>{0, 1}));
    EXPECT_EQ(Shown(), (std::vector<std::pair<int, float>>{{0, 0}, {1, 100}}));
    AdvanceFrames(1);
    EXPECT_EQ(Drawn("Cell 2"), nullptr);

    list_->ReloadData(-3);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(problems().size(), 1u);
}

}  // namespace
}  // namespace brimtest
