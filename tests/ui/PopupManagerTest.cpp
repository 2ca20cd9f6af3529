/*
 * Checks the life of popups in PopupManager: loading on first use, reuse, hiding, release and
 * failed loads. Small popup classes stand for the kinds that behave differently, and SetUp
 * registers their templates and places the input cover on a UI canvas. Await turns a request into
 * a popup by running frames until its task is done. Many checks watch the cover as well, since one
 * that stayed up would block all input. A request therefore has to end with the cover lowered
 * whether it succeeds, is cut short or fails.
 */
#include "ui/PopupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/Transform.h"
#include "runtime/assets/AssetLoader.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "support/HeadlessFixture.h"
#include "ui/AnimatorPopup.h"
#include "ui/CoverManager.h"
#include "ui/PopupTemplates.h"

namespace Brimlet {

// An animated popup as the game's popups are built.
class PopupTestBoard : public AnimatorPopup {};
// A popup without animation.
class PopupTestPlain : public AbstractPopup {};
// Released after each use.
class PopupTestOnce : public AnimatorPopup {
public:
    void BrimAwake() override { destroyAfterUse = true; }
};
// Ignores the back key.
class PopupTestNoBack : public AbstractPopup {
public:
    void BrimAwake() override { _bApplyAndroidBackButton = false; }
};
class PopupTestSilent : public AbstractPopup {
public:
    // With this flag set, showing and hiding the popup plays no pop sound.
    void BrimAwake() override { _bSilent = true; }
};
// A template without its popup, and a class without a template.
class PopupTestBroken : public AbstractPopup {};
// It is never declared or registered in SetUp, so a request for it fails at the template lookup,
// whereas PopupTestBroken fails later, when its popup is looked for on the new object.
class PopupTestMissing : public AbstractPopup {};

}  // namespace Brimlet

namespace {

using namespace Brimlet;
using K = CoverManager::E_Type;

// Registers a template under the class's own name. The board frame is built for both kinds, but
// only an animated popup is bound to it; the plain ones derive straight from AbstractPopup, so the
// binding is left out at compile time.
template <class T, bool kAnimated>
void RegisterTestPopup(rt::AssetLoader& loader) {
    RegisterPopupTemplate<T>(loader, [](rt::Transform* parent) {
        rt::RectTransform* root = CreatePopupRoot(PopupClassName<T>(), parent);
        const AnimatorPopupFrame frame = BuildAnimatorPopupFrame(root, {400, 300});
        auto* popup = root->gameObject()->AddComponent<T>();
        if constexpr (kAnimated) frame.Bind(*popup);
        return root->gameObject();
    });
}

class PopupManagerTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        rt::AssetLoader& loader = engine().assets();
        RegisterUiTemplates(loader);
        RegisterTestPopup<PopupTestBoard, true>(loader);
        RegisterTestPopup<PopupTestPlain, false>(loader);
        RegisterTestPopup<PopupTestOnce, true>(loader);
        RegisterTestPopup<PopupTestNoBack, false>(loader);
        RegisterTestPopup<PopupTestSilent, false>(loader);
        // Declared by hand, because the template is meant to lack its component: it makes only the
        // root. The test given here is what the start-up check applies to the object, and it finds
        // no PopupTestBroken on it.
        detail::DeclarePopupClass("PopupTestBroken", [](const rt::GameObject& go) { return go.GetComponent<PopupTestBroken>() != nullptr; });
        loader.RegisterTemplate("PopupTestBroken", [](rt::Transform* parent) { return CreatePopupRoot("PopupTestBroken", parent)->gameObject(); });

        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        loader.Instantiate("CoverManager", canvas);
        canvasObject = canvas->gameObject();
    }

    PopupManager& popups() { return *PopupManager::Instance(); }
    static bool coverUp() { return CoverManager::IsShowInHierarchy(); }

    // Runs the task's frames until it is done; gives its popup.
    template <class T>
    rt::Handle<T> Await(const rt::Task<rt::Handle<T>>& task) {
        // Gives an empty handle when the load failed, since a failed task is done as well; a task
        // still pending after ten frames fails the test. The last frame lets whatever follows the
        // completion run before the caller looks.
        for (int i = 0; i < 10 && !task.IsDone(); ++i) AdvanceFrames(1);
        EXPECT_TRUE(task.IsDone());
        rt::Handle<T> result;
        task.Then([&](rt::Handle<T> p) { result = p; });
        AdvanceFrames(1);
        return result;
    }

    rt::Handle<rt::GameObject> canvasObject;
};

TEST_F(PopupManagerTest, RegistryLivesOnTheUiCanvas) {
    EXPECT_EQ(popups().transform()->parent(), canvasObject->transform());
    EXPECT_EQ(popups().gameObject()->layer(), rt::Layers::NameToLayer("UI"));
}

TEST_F(PopupManagerTest, ShowLoadsOnceUnderTheCoverAndCompletesRightAfterShow) {
    auto task = popups().Show<PopupTestBoard>();
    // No frame has run yet, so the cover must go up within the Show call itself. Otherwise a tap
    // could reach the screen below while the popup loads.
    EXPECT_TRUE(coverUp());  // the load holds the cover
    rt::Handle<PopupTestBoard> popup = Await(task);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->gameObjectName, "PopupTestBoard");
    EXPECT_TRUE(popup->isShow());
    EXPECT_TRUE(popups().IsShow<PopupTestBoard>());
    EXPECT_TRUE(coverUp());  // still scaling in
    Advance(1.0);
    EXPECT_FALSE(coverUp());
    EXPECT_NEAR(popup->imageBg->color.a, AnimatorPopup::kBgAlpha, 1e-4);

    // Loaded once: a second show reuses it with no load and no new object.
    const size_t children = popups().transform()->children().size();
    rt::Handle<PopupTestBoard> again = Await(popups().Show<PopupTestBoard>());
    EXPECT_EQ(again.Get(), popup.Get());
    EXPECT_EQ(popups().transform()->children().size(), children);
}

TEST_F(PopupManagerTest, RequestsDuringALoadShareTheOneRegisteredInstance) {
    auto first = popups().Show<PopupTestBoard>();
    AdvanceFrames(0);
    auto second = popups().Show<PopupTestBoard>();
    // Get and Show meet in the same pending load. If each request loaded for itself, the registry
    // or the manager would end up with up to three instances instead of one.
    auto preload = popups().Get<PopupTestBoard>();
    rt::Handle<PopupTestBoard> a = Await(first);
    rt::Handle<PopupTestBoard> b = Await(second);
    rt::Handle<PopupTestBoard> c = Await(preload);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(a.Get(), c.Get());
    EXPECT_EQ(popups().popups().size(), 1u);
    EXPECT_EQ(popups().transform()->children().size(), 1u);
}

TEST_F(PopupManagerTest, HideCallbackRunsOnceBeforeDeactivationAndTheBackKeyTwiceClosesOnce) {
    rt::Handle<PopupTestBoard> popup = Await(popups().Show<PopupTestBoard>());
    ASSERT_TRUE(popup);
    int hidden = 0;
    bool activeInCallback = false;
    // The callback notes the active flag at the moment it runs, which tells whether it comes
    // before the popup is switched off. A callback may therefore still use the popup's objects.
    popup->delegateOnHide = [&] {
        ++hidden;
        activeInCallback = popup->gameObject()->activeSelf();
    };
    // Step the whole show and hide a frame at a time, asking to hide at every step.
    for (int frame = 0; frame < 60; ++frame) {
        // Some of these requests come while the popup is still scaling in, some while it is
        // closing and some after it is hidden. Across all sixty frames just one of them may lead
        // to a close.
        popup->AndroidBackButton();
        AdvanceFrames(1);
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(activeInCallback);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(coverUp());
    popup->Hide();  // hidden already: nothing
    EXPECT_EQ(hidden, 1);
}

TEST_F(PopupManagerTest, HideImmediatelyClosesInTheSameFrameAndLowersTheCover) {
    rt::Handle<PopupTestBoard> popup = Await(popups().Show<PopupTestBoard>());
    ASSERT_TRUE(popup);
    int shown = 0, hidden = 0;
    popup->delegateOnShow = [&] { ++shown; };
    popup->delegateOnHide = [&] { ++hidden; };
    EXPECT_TRUE(coverUp());
    // The show animation is still running, as the raised cover confirms. Hiding at once must run
    // the hide callback, switch the popup off and give back the cover within this call, with no
    // frame in between.
    popups().HideImmediately<PopupTestBoard>();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(coverUp());
    Advance(1.0);  // the cut-short show never finishes on the hidden popup
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(coverUp());
}

TEST_F(PopupManagerTest, CurrentPopupIsTheLastShownAndNoneWhenAllAreHidden) {
    EXPECT_EQ(popups().currentPopup(), nullptr);
    rt::Handle<PopupTestBoard> board = Await(popups().Show<PopupTestBoard>());
    rt::Handle<PopupTestPlain> plain = Await(popups().Show<PopupTestPlain>());
    EXPECT_EQ(popups().currentPopup(), plain.Get());
    // The order of showing is board, plain, board. The current popup follows the last show and not
    // the order of loading, so the board takes over from the plain popup again.
    Await(popups().Show<PopupTestBoard>());  // brought to the front again
    EXPECT_EQ(popups().currentPopup(), board.Get());
    int hides = 0;
    board->delegateOnHide = [&] { ++hides; };
    plain->delegateOnHide = [&] { ++hides; };
    // The animated board must report its hide in this call too, so HideAll does not wait for
    // animations. Both counts are checked before another frame runs.
    popups().HideAll();
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(popups().currentPopup(), nullptr);
    EXPECT_FALSE(popups().IsShow<PopupTestPlain>());
}

TEST_F(PopupManagerTest, NextPopupShowsAfterTheHideCallback) {
    rt::Handle<PopupTestPlain> plain = Await(popups().Show<PopupTestPlain>());
    // Get loads the next popup without showing it, so whatever shows it later is the hide of the
    // plain one.
    rt::Handle<PopupTestNoBack> next = Await(popups().Get<PopupTestNoBack>());
    ASSERT_TRUE(plain && next);
    std::vector<std::string> order;
    plain->nextPopup = next.Get();
    // Records whether the next popup was already open when the callback ran. The callback has to
    // see it closed, so that it can still act before the next popup appears.
    plain->delegateOnHide = [&] { order.push_back(next->isShow() ? "next first" : "callback first"); };
    plain->Hide();
    EXPECT_EQ(order, std::vector<std::string>{"callback first"});
    EXPECT_TRUE(next->isShow());
}

TEST_F(PopupManagerTest, PreloadRegistersWithoutShowing) {
    popups().PreloadAsync<PopupTestPlain>();
    AdvanceFrames(3);
    ASSERT_EQ(popups().popups().size(), 1u);
    AbstractPopup* popup = popups().popups().front().second.Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popups().IsShow<PopupTestPlain>());
}

TEST_F(PopupManagerTest, DestroyAfterUseLeavesTheRegistryAndLoadsAfresh) {
    rt::Handle<PopupTestOnce> first = Await(popups().Show<PopupTestOnce>());
    ASSERT_TRUE(first);
    first->Hide();
    // Gives the closing animation time to end; the release comes after it. The handle then reads
    // as empty because its object is gone, and the registry entry must go with it, or the next
    // Show would find a dead popup instead of loading a new one.
    Advance(1.0);
    EXPECT_FALSE(first);  // released
    EXPECT_TRUE(popups().popups().empty());
    rt::Handle<PopupTestOnce> second = Await(popups().Show<PopupTestOnce>());
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->isShow());
}

TEST_F(PopupManagerTest, FailedLoadsReachTheCallerAndNeverLeaveInputBlocked) {
    // The second round shows that a failure leaves nothing behind. A pending load or registry
    // entry kept from the first round would change how the same request ends, and a cover not
    // lowered would show at once.
    for (int round = 0; round < 2; ++round) {
        rt::Handle<PopupTestBroken> broken = Await(popups().Show<PopupTestBroken>());
        rt::Handle<PopupTestMissing> missing = Await(popups().Show<PopupTestMissing>());
        EXPECT_FALSE(broken);
        EXPECT_FALSE(missing);
        EXPECT_FALSE(coverUp());
        EXPECT_TRUE(popups().popups().empty());
    }
    EXPECT_FALSE(problems().empty());
    // Unregistered classes do nothing.
    popups().Hide<PopupTestMissing>();
    EXPECT_FALSE(popups().IsShow<PopupTestMissing>());
}

TEST_F(PopupManagerTest, StartUpCheckNamesEveryClassWithoutAGoodTemplate) {
    // PopupTestMissing is absent from the result because the check covers declared classes, and
    // that one was never declared. The good templates registered in SetUp must not be named.
    const std::vector<std::string> bad = CheckPopupTemplates(engine().assets());
    EXPECT_EQ(bad, std::vector<std::string>{"PopupTestBroken"});
}

}  // namespace
