/*
 * Builds a five-card carousel, moves it by drags and by direct selection, and checks where the
 * cards land and which index is selected. SetUp installs the cell callbacks before ReloadData
 * makes the first cards; from then on they record into places_ and selections_, which the tests
 * compare with the scroll position. That position counts in cards, so 1 means card 1 is centred.
 * An animated move needs frames to finish, hence the Advance calls before a final position is
 * read.
 */
#include "runtime/ui/Carousel.h"

#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"

namespace brimtest {
namespace {

using rt::Vec2;

// A 540 x 300 carousel across the screen's middle (y 330..630) with cards 200 apart.
class CarouselTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        rt::Canvas* canvas = MakeCanvas();
        rt::Image* area = MakeImage("Area", canvas->transform(), {0, 0}, {540, 300});
        area->color = rt::Color::Clear();
        carousel_ = area->gameObject()->AddComponent<rt::Carousel>();
        carousel_->cellSpacing = 200;
        carousel_->createCell = [](rt::RectTransform& parent) {
            return MakeImage("Card", &parent, {0, 0}, {150, 250})->gameObject();
        };
        carousel_->fillCell = [](rt::GameObject& cell, int index) { cell.SetName("Card " + std::to_string(index)); };
        carousel_->onCellPosition = [this](rt::GameObject&, int index, float place) { places_[index] = place; };
        carousel_->onSelectionChanged.Subscribe([this](int index) { selections_.push_back(index); });
        carousel_->ReloadData(5);
    }

    // Gives -1 for a card that has no cell at the moment, so a missing card fails the comparison
    // with a real centre.
    float CardX(int index) {
        rt::GameObject* card = carousel_->CellAt(index);
        return card ? ScreenRect(*static_cast<rt::RectTransform*>(card->transform())).center().x : -1;
    }

    rt::Carousel* carousel_ = nullptr;
    std::vector<int> selections_;
    std::map<int, float> places_;
};

TEST_F(CarouselTest, CardsSitByScrollPositionAndOnlyNearOnesExist) {
    EXPECT_EQ(carousel_->pool().Visible().size(), 3u);  // 0, 1, 2 within reach of the view
    EXPECT_FLOAT_EQ(CardX(0), 270);
    EXPECT_FLOAT_EQ(CardX(1), 470);
    EXPECT_FLOAT_EQ(places_[0], 0.5f);
    EXPECT_NEAR(places_[1], 0.5f + 200.0f / 540.0f, 1e-5f);

    // Without animation the jump needs no frame. Card 0 would now be centred at 270 - 3 * 200 =
    // -330, out of reach, so it has no cell.
    carousel_->Select(3, false);
    EXPECT_FLOAT_EQ(CardX(3), 270);
    EXPECT_EQ(carousel_->CellAt(0), nullptr);
    EXPECT_EQ(selections_, (std::vector<int>{3}));
}

TEST_F(CarouselTest, DragPastHalfwaySelectsTheNextCardAndSnapsToIt) {
    Drag({400, 480}, {250, 480}, 10);  // 150 of 200: three quarters of a card, slowly
    EXPECT_EQ(selections_, (std::vector<int>{1}));
    Advance(1);
    EXPECT_FLOAT_EQ(carousel_->scrollPosition(), 1);
    EXPECT_FLOAT_EQ(CardX(1), 270);

    Drag({400, 480}, {380, 480}, 20);  // a short slow drag falls back
    Advance(1);
    EXPECT_FLOAT_EQ(carousel_->scrollPosition(), 1);
    EXPECT_EQ(carousel_->selectedIndex(), 1);
}

TEST_F(CarouselTest, AFlickMovesOnOneCard) {
    // 60 of 200 is under half a card, so distance alone would fall back to card 0; the speed, 20 a
    // step, carries it on.
    Drag({400, 480}, {340, 480}, 3);
    EXPECT_EQ(carousel_->selectedIndex(), 1);
    Advance(1);
    EXPECT_FLOAT_EQ(carousel_->scrollPosition(), 1);
}

TEST_F(CarouselTest, SelectAnimatesAndClampsToTheCards) {
    carousel_->SelectNext();
    EXPECT_EQ(selections_, (std::vector<int>{1}));
    AdvanceFrames(2);
    EXPECT_GT(carousel_->scrollPosition(), 0);
    EXPECT_LT(carousel_->scrollPosition(), 1);
    Advance(1);
    EXPECT_FLOAT_EQ(carousel_->scrollPosition(), 1);

    // 10 is cut to the last index, 4, and SelectNext there reports nothing, so selections_ gains a
    // single 4.
    carousel_->Select(10, false);
    carousel_->SelectNext();
    EXPECT_EQ(carousel_->selectedIndex(), 4);
    carousel_->SelectPrevious();
    carousel_->SelectPrevious();
    EXPECT_EQ(selections_, (std::vector<int>{1, 4, 3, 2}));

    carousel_->draggable = false;
    Drag({400, 480}, {100, 480});
    Advance(1);
    EXPECT_EQ(carousel_->selectedIndex(), 2);
}

}  // namespace
}  // namespace brimtest
