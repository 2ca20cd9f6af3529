/*
 * Covers two helpers that change what is drawn for a while and then put it back. CaptureBlurredBG
 * takes a snapshot over some frames, keeps it hidden until it is shown, and releases its texture
 * when hidden. HighlightManager moves objects under its own parents and onto the highlight layer,
 * and keeps a record of each object's earlier state to restore it from.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/render/DrawList.h"
#include "runtime/render/Graphics.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RawImage.h"
#include "runtime/ui/RectTransform.h"
#include "support/HeadlessFixture.h"
#include "ui/CaptureBlurredBG.h"
#include "ui/HighlightManager.h"

namespace {

using namespace Brimlet;

class BlurAndHighlightTest : public brimtest::HeadlessFixture {
protected:
    rt::RectTransform* MakeCanvas() {
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        return canvas;
    }
    // Looks at the draw list of the last frame, so a change of visibility shows up only after
    // another frame has been advanced.
    bool Drawn(const char* name) { return engine().graphics().drawList().FindObject(name) != nullptr; }
};

TEST_F(BlurAndHighlightTest, SnapshotIsCapturedThenShownThenReleased) {
    // Must come before the component is created: with none in the scene, Instance() gives null and
    // logs one problem.
    EXPECT_EQ(CaptureBlurredBG::Instance(), nullptr);
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("CaptureBlurredBG must be set in the scene before use."), std::string::npos);

    rt::RectTransform* bg = rt::RectTransform::Create("BlurredBG", MakeCanvas());
    // Anchors at opposite corners with a zero size delta stretch the image over the whole canvas.
    bg->SetAnchors({0, 0}, {1, 1});
    bg->SetSizeDelta({0, 0});
    bg->gameObject()->AddComponent<rt::RawImage>();
    bg->gameObject()->AddComponent<CaptureBlurredBG>();
    CaptureBlurredBG* capture = CaptureBlurredBG::Instance();
    ASSERT_NE(capture, nullptr);
    AdvanceFrames(1);
    EXPECT_FALSE(Drawn("BlurredBG"));  // hidden from the start

    int done = 0;
    capture->CaptureBG([&] { ++done; });
    // The snapshot arrives some frames after the request. The loop stops at its callback and gives
    // up after five frames, so a lost callback fails the test and doesn't hang it.
    for (int i = 0; i < 5 && !done; ++i) AdvanceFrames(1);
    EXPECT_EQ(done, 1);
    // A copy of the id, because hiding clears the image's own texture and the id is needed
    // afterwards to look up whether the texture was released.
    const rt::TextureId texture = capture->BlurredBG->texture;
    ASSERT_TRUE(texture);
    EXPECT_NE(engine().graphics().textures().Info(texture), nullptr);
    EXPECT_FALSE(Drawn("BlurredBG"));  // captured and hidden

    capture->ShowBluredBG();
    AdvanceFrames(1);
    EXPECT_TRUE(Drawn("BlurredBG"));

    capture->HideBluredBG();
    AdvanceFrames(1);
    EXPECT_FALSE(Drawn("BlurredBG"));
    EXPECT_FALSE(capture->BlurredBG->texture);
    EXPECT_EQ(engine().graphics().textures().Info(texture), nullptr);  // released

    // A snapshot that arrives after a release is dropped, not shown.
    const size_t textures = engine().graphics().textures().Count();
    capture->CaptureBG([&] { ++done; });
    capture->HideBluredBG();
    for (int i = 0; i < 5 && done < 2; ++i) AdvanceFrames(1);
    // The callback still runs for a dropped snapshot, so a caller waiting for it goes on. The
    // unchanged texture count shows that the late texture wasn't kept.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(capture->BlurredBG->texture);
    EXPECT_EQ(engine().graphics().textures().Count(), textures);
}

// Adds a world root and a canvas, with one highlight parent for each: transWorld takes world
// objects and transCanvas takes interface objects.
class HighlightTest : public BlurAndHighlightTest {
protected:
    void SetUp() override {
        BlurAndHighlightTest::SetUp();
        highlight = HighlightManager::Instance();
        world = rt::GameObject::Create("World")->transform();
        canvas = MakeCanvas();
        highlight->transWorld = rt::GameObject::Create("HighlightWorld")->transform();
        // The depth comes from this parent: a lifted world object gets local z 0 and so ends up at
        // z -5.
        highlight->transWorld->SetLocalPosition({0, 0, -5});
        highlight->transCanvas = rt::RectTransform::Create("HighlightCanvas", canvas);
    }
    HighlightManager* highlight = nullptr;
    rt::Transform* world = nullptr;
    rt::RectTransform* canvas = nullptr;
    // These are set when the fixture is constructed, before SetUp() runs, so the layer names must
    // be known without a started engine.
    const int kHighlight = rt::Layers::NameToLayer("Highlight");
    const int kUi = rt::Layers::NameToLayer("UI");
    const int kEffect = rt::Layers::NameToLayer("GameEffect");
};

TEST_F(HighlightTest, LiftedObjectsComeBackWithTheirPlaceAndOneLayerForAllDescendants) {
    // Takes sibling index 0, so Piece starts at 1 and has to return to that place.
    rt::GameObject* first = rt::GameObject::Create("First", world);
    rt::GameObject* piece = rt::GameObject::Create("Piece", world);
    piece->transform()->SetLocalPosition({3, 4, 7});
    rt::GameObject* child = rt::GameObject::Create("Child", piece->transform());
    child->SetLayer(kEffect);  // another layer before: it comes back with the piece's own

    highlight->Regist(piece);
    EXPECT_EQ(piece->transform()->parent(), highlight->transWorld.Get());
    EXPECT_EQ(piece->transform()->localPosition(), (rt::Vec3{3, 4, 0}));  // x and y kept, z 0
    EXPECT_EQ(piece->layer(), kHighlight);
    EXPECT_EQ(child->layer(), kHighlight);

    highlight->Unregist(piece);
    EXPECT_EQ(piece->transform()->parent(), world);
    EXPECT_EQ(piece->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(piece->transform()->localPosition(), (rt::Vec3{3, 4, 7}));
    EXPECT_EQ(piece->layer(), 0);
    // The child was on the GameEffect layer before, but a record holds one layer, that of the
    // registered object, and restoring writes it to all descendants.
    EXPECT_EQ(child->layer(), 0);
    EXPECT_TRUE(highlight->highlights().empty());
    highlight->Unregist(piece);  // not recorded: nothing
    highlight->Regist(nullptr);
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 0);
}

// A world object keeps its local x and y when lifted; an interface object keeps its position on
// screen instead. The panel's offset of (-50, 80) makes the difference visible, as a kept local
// position would move the button.
TEST_F(HighlightTest, InterfaceObjectKeepsItsScreenPlace) {
    rt::RectTransform* panel = rt::RectTransform::Create("Panel", canvas);
    panel->SetAnchoredPosition({-50, 80});
    rt::RectTransform* button = rt::RectTransform::Create("Button", panel);
    button->SetAnchoredPosition({20, 30});
    button->gameObject()->SetLayer(kUi);
    const rt::Vec3 before = button->position();
    highlight->Regist(button->gameObject());
    EXPECT_EQ(button->parent(), highlight->transCanvas.Get());
    // Compared with a tolerance, since changing the parent recalculates the position in floating
    // point.
    EXPECT_NEAR(button->position().x, before.x, 1e-3);
    EXPECT_NEAR(button->position().y, before.y, 1e-3);
    highlight->UnregistAll();
    EXPECT_EQ(button->parent(), panel);
    EXPECT_EQ(button->gameObject()->layer(), kUi);
}

// The second record describes the piece as already lifted: its parent there is transWorld and its
// layer the highlight one. UnregistAll() therefore has to let the first record have the last word,
// or the piece would stay lifted.
TEST_F(HighlightTest, RegisteringTwiceRecordsTwiceAndRestoresTheFirstState) {
    rt::GameObject* piece = rt::GameObject::Create("Piece", world);
    piece->transform()->SetLocalPosition({1, 2, 3});
    highlight->Regist(piece);
    highlight->Regist(piece);  // its state has changed: a second record
    ASSERT_EQ(highlight->highlights().size(), 2u);

    highlight->UnregistAll();
    EXPECT_EQ(piece->transform()->parent(), world);
    EXPECT_EQ(piece->transform()->localPosition(), (rt::Vec3{1, 2, 3}));
    EXPECT_EQ(piece->layer(), 0);
    EXPECT_TRUE(highlight->highlights().empty());

    highlight->Regist(piece);
    highlight->Regist(piece);
    // Takes the oldest record of the piece and removes just that one. The record left over still
    // names transWorld as the parent to go back to.
    highlight->Unregist(piece);  // the first record: the state before both
    EXPECT_EQ(piece->transform()->parent(), world);
    EXPECT_EQ(piece->layer(), 0);
    ASSERT_EQ(highlight->highlights().size(), 1u);
    EXPECT_EQ(highlight->highlights()[0].prevParent.Get(), highlight->transWorld.Get());
}

}  // namespace
