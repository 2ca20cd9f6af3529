// The download popup over the manager and the devserver: the notice, the download with its
// progress and the close a second after it, a failure answered by trying again, the manual kind
// closed and shown again while its download runs, and the manager's messages.
#include "download/PopupResourceDownload.h"

#include "BundleServerFixture.h"
#include "download/ResourceDownloadUi.h"
#include "runtime/GameObject.h"
#include "runtime/Layers.h"
#include "runtime/render/DrawList.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"

namespace {

using namespace bundletest;
using namespace Brimlet;
using E_Type = AssetBundleManager::E_Type;

// A megabyte is 1024 * 1024 bytes, so 1,572,864 / 1,048,576 gives 1.5. Zero and whole numbers keep
// their decimal too.
TEST(PopupResourceDownloadSizes, MegabytesWithOneDecimal) {
    EXPECT_EQ(PopupResourceDownload::GetMegaBytes(1'572'864), "1.5");
    EXPECT_EQ(PopupResourceDownload::GetMegaBytes(0), "0.0");
    EXPECT_EQ(PopupResourceDownload::GetMegaBytes(10 * 1024 * 1024), "10.0");
}

// Requests go through AssetBundleManager::DownloadEpisode with the real popup behind
// ResourceDownloadUi. The tests then tap drawn buttons or call the popup's handlers, wait with
// Settle for a condition, and read the popup's public widgets and the request's callback.
class PopupResourceDownloadTest : public TextLoaderTest {
protected:
    // The episodes are on the server and the templates registered before anything is instantiated
    // by name. The manager starts last, once there is a canvas for its popups.
    void SetUp() override {
        TextLoaderTest::SetUp();
        Build(Episodes("house 1", "house5 1"), servedResources());
        RegisterUiTemplates(engine().assets());
        RegisterDownloadTemplates(engine().assets());
        rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
        canvas->gameObject()->AddComponent<rt::Canvas>();
        canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
        engine().assets().Instantiate("CoverManager", canvas);
        StartManager(ui_);
    }

    // The registered popup of class T, or none.
    template <class T>
    rt::Handle<T> Loaded() {
        // Entries whose popup is empty are passed over, and no match gives an empty handle.
        // Callers can therefore poll this while a popup has yet to appear.
        for (const auto& [name, popup] : PopupManager::Instance()->popups())
            if (name == PopupClassName<T>() && popup) return rt::Handle<T>(dynamic_cast<T*>(popup.Get()));
        return {};
    }
    rt::Handle<PopupResourceDownload> Popup() { return Loaded<PopupResourceDownload>(); }
    // Being registered is not enough: the popup's object must also be active in the hierarchy,
    // which is how a closed popup is told from an open one.
    bool Shown() {
        const rt::Handle<PopupResourceDownload> popup = Popup();
        return popup && popup->gameObject()->activeInHierarchy();
    }
    // The request's outcome once its popup is up and has finished scaling in.
    std::shared_ptr<std::optional<bool>> Request(int episode, E_Type type, std::string category = "") {
        // The callback shares ownership of the result, so a completion that arrives after the
        // caller has dropped it still writes to live memory. The wait also ends when the request
        // finishes without a popup.
        auto result = std::make_shared<std::optional<bool>>();
        AssetBundleManager::Instance()->DownloadEpisode(episode, type, std::move(category), [result](bool ok) { *result = ok; });
        Settle([&] { return Shown() || result->has_value(); });
        Advance(1.0);
        return result;
    }
    void Tap(const char* name) {
        // The target is looked up among the draw commands, so a button that is not drawn cannot be
        // tapped. The ASSERT leaves only this helper: the calling test carries on after a miss.
        const rt::DrawCommand* target = engine().graphics().drawList().FindObject(name);
        ASSERT_NE(target, nullptr) << name;
        backend().Tap(target->bounds.center());
        AdvanceFrames(2);
    }
    static std::string TextOf(const rt::Handle<rt::Text>& text) { return text ? text->text() : "(none)"; }
    static bool Active(const rt::Handle<rt::Button>& button) { return button && button->gameObject()->activeSelf(); }

    ResourceDownloadUi ui_;
};

TEST_F(PopupResourceDownloadTest, AForcedDownloadShowsItsSizeThenProgressAndClosesASecondAfterItEnds) {
    const auto result = Request(5, E_Type::NEW_EPISODE_FORCE);
    rt::Handle<PopupResourceDownload> popup = Popup();
    ASSERT_TRUE(popup);
    // Episode 5 needs its own bundle and the clothes of episode 4, so the notice shows the sum of
    // both files.
    const std::uint64_t size = fs::file_size(servedResources() / "episode005") + fs::file_size(servedResources() / "clothes004");
    EXPECT_EQ(TextOf(popup->textDownloadSizeInNotice), PopupResourceDownload::GetMegaBytes(size) + "MB");
    // A forced download offers no way out: the X is hidden and a tap beside the popup does
    // nothing.
    EXPECT_FALSE(Active(popup->buttonX));
    EXPECT_FALSE(popup->anywhereClose->buttonAnywhere->interactable());
    EXPECT_FALSE(popup->goDownloadGauge->activeSelf());
    // The back key is not delivered to it, and its own handler keeps a forced popup up.
    EXPECT_FALSE(popup->isApplyAndroidBackButton());
    popup->AndroidBackButton();
    AdvanceFrames(2);
    EXPECT_TRUE(Shown());

    Tap("ButtonDownload");
    EXPECT_FALSE(Active(popup->buttonDownload));
    EXPECT_TRUE(popup->goDownloadGauge->activeSelf());
    Settle([&] { return result->has_value(); });
    EXPECT_EQ(*result, true);
    // The finished label is the bare percentage, without the text and bundle count that
    // OnDownloadProgress puts before it.
    EXPECT_EQ(TextOf(popup->textPercent), "100%");
    EXPECT_EQ(popup->imageGauge->fillAmount, 1.0f);
    EXPECT_TRUE(AssetBundleManager::Instance()->resourceAssets()->IsDownloadedAssetBundle("episode005"));
    // The checks at 0.5 and 2.0 seconds lie on both sides of the one-second close, so neither
    // depends on the exact frame.
    Advance(0.5);
    EXPECT_TRUE(Shown());
    Advance(1.5);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupResourceDownloadTest, ProgressCountsTheBundlesAndTheShareOfTheCurrentOne) {
    (void)Request(5, E_Type::NEW_EPISODE_FORCE);
    rt::Handle<PopupResourceDownload> popup = Popup();
    ASSERT_TRUE(popup);
    // The label, the percentage and the gauge follow the first two arguments: 0.5 of 1.0 MB is
    // 50%. The 3 MB passed third shows in none of them, and 2 and 3 become "(2/3)".
    popup->OnDownloadProgress(512 * 1024, 1024 * 1024, 3 * 1024 * 1024, 2, 3);
    EXPECT_EQ(TextOf(popup->textDownloadedSizeInDownload), "0.5/1.0MB");
    EXPECT_EQ(TextOf(popup->textPercent), LocalString("12") + " (2/3) 50%");
    EXPECT_EQ(popup->imageGauge->fillAmount, 0.5f);
    popup->OnDownloadProgress(1, 3, 3, 1, 3);  // a third, rounded up
    EXPECT_EQ(TextOf(popup->textPercent), LocalString("12") + " (1/3) 34%");
    // With a size of zero the share is shown as 0 and the gauge stays empty, rather than 100 being
    // divided by it.
    popup->OnDownloadProgress(100, 0, 0, 1, 1);  // no size from the server
    EXPECT_EQ(TextOf(popup->textPercent), LocalString("12") + " (1/1) 0%");
    EXPECT_EQ(popup->imageGauge->fillAmount, 0.0f);
}

TEST_F(PopupResourceDownloadTest, AFailedDownloadAsksToTryAgainAndTheRetryFetchesTheBundles) {
    const auto result = Request(5, E_Type::NEW_EPISODE_FORCE);
    Inject("episode005", Fault::Status500);  // after the size query, which would fail the check
    Tap("ButtonDownload");
    rt::Handle<PopupCommon> box;
    Settle([&] {
        box = Loaded<PopupCommon>();
        return box && box->gameObject()->activeInHierarchy();
    });
    // A single OK button leaves no choice but another try, which is why the back key below does
    // the same as the button.
    EXPECT_EQ(TextOf(box->descText), LocalString("6"));
    EXPECT_EQ(box->currentButton(), PopupCommon::E_Button::OK);
    EXPECT_TRUE(Shown()) << "the download popup stays behind the message";
    // The requester has heard nothing yet: a failure that can still be retried does not settle the
    // request.
    EXPECT_FALSE(result->has_value());
    EXPECT_FALSE(fs::exists(dataDir() / "resources" / "episode005"));

    // Removing the fault lets the retry succeed, and resetting the counts makes the single hit at
    // the end belong to the retry alone.
    ClearFaultsAndHits();
    Advance(1.0);
    box->AndroidBackButton();  // as its button: the download starts again
    Settle([&] { return result->has_value(); });
    EXPECT_EQ(*result, true);
    EXPECT_EQ(Hits("episode005"), 1);
}

TEST_F(PopupResourceDownloadTest, ABundleThatCannotBeWrittenEndsTheDownloadAsAFailure) {
    const auto result = Request(5, E_Type::NEW_EPISODE_FORCE);
    // A folder where the bundle goes: the write fails, and not for want of space.
    fs::create_directories(dataDir() / "resources" / "episode005" / "in-the-way");
    Tap("ButtonDownload");
    rt::Handle<PopupCommon> box;
    Settle([&] {
        box = Loaded<PopupCommon>();
        return box && box->gameObject()->activeInHierarchy();
    });
    ASSERT_TRUE(box) << "the failure is told and offers to try again";
    // The loader is idle again, so a retry could start, while the request itself stays open.
    EXPECT_FALSE(AssetBundleManager::Instance()->resourceAssets()->isDownloading());
    EXPECT_FALSE(result->has_value());
}

TEST_F(PopupResourceDownloadTest, AManualDownloadClosedGoesOnAndItsPopupComesBackWithItsProgress) {
    const auto first = Request(4, E_Type::NEW_EPISODE_MANUALLY, "Lobby");
    rt::Handle<PopupResourceDownload> popup = Popup();
    ASSERT_TRUE(popup);
    // Unlike the forced kind, a manual download can be left: both the X and a tap beside the popup
    // are enabled.
    EXPECT_TRUE(Active(popup->buttonX));
    EXPECT_TRUE(popup->anywhereClose->buttonAnywhere->interactable());
    // The value is "NO" when the popup first opens and "YES" when it comes back to a running
    // download.
    EXPECT_EQ(popup->beforeForEvent(), "NO");
    Inject("episode004", Fault::Stall);  // holds the download while the popup is away
    Tap("ButtonDownload");
    Tap("ButtonX");
    Advance(1.0);
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(AssetBundleManager::Instance()->resourceAssets()->isDownloading());

    // The same episode is requested again while its download is held by the stall. The popup
    // handle from the first request is still good, so the same object must have been shown again,
    // already in its progress state.
    bool second = false;
    AssetBundleManager::Instance()->DownloadEpisode(4, E_Type::NEW_EPISODE_MANUALLY, "Lobby", [&](bool ok) { second = ok; });
    AdvanceFrames(3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->beforeForEvent(), "YES");
    EXPECT_TRUE(popup->goDownloadGauge->activeSelf());
    EXPECT_FALSE(Active(popup->buttonDownload));

    // The stall outlasts our limit: the retry offered by the message fetches it.
    rt::Handle<PopupCommon> box;
    Settle([&] {
        box = Loaded<PopupCommon>();
        return box && box->gameObject()->activeInHierarchy();
    });
    // The stall has to be lifted before the button is pressed, or the retry would run into it
    // again.
    ClearFaultsAndHits();
    Advance(1.0);
    box->OnOneButton();
    // The callback stores its outcome, so this wait ends only with a successful download.
    Settle([&] { return second; });
    EXPECT_FALSE(first->has_value()) << "the newer request took over the completion";
}

TEST_F(PopupResourceDownloadTest, TheManagersMessagesWhileDownloadingAndWhenTheCheckFails) {
    (void)Request(5, E_Type::NEW_EPISODE_FORCE);
    Inject("episode005", Fault::Stall);
    Tap("ButtonDownload");
    // This becomes true whatever outcome the callback is given. It is still false at the end
    // because the download it was attached to never completes.
    bool forced = false;
    AssetBundleManager::Instance()->DownloadEpisode(5, E_Type::NEW_EPISODE_FORCE, "", [&](bool) { forced = true; });
    rt::Handle<PopupCommon> box;
    Settle([&] {
        box = Loaded<PopupCommon>();
        return box && box->gameObject()->activeInHierarchy();
    });
    EXPECT_EQ(TextOf(box->descText), AssetBundleManager::kDownloadingText);
    // The box is hidden without its button being pressed. The waits below look for an active
    // PopupCommon, and one left open would satisfy them too early.
    box->HideImmediately();

    // A failed check: "15" with Cancel and OK, and the back key answers Cancel.
    Settle([&] { return !AssetBundleManager::Instance()->resourceAssets()->isDownloading(); });
    // The stalled download has failed by now and left its message up. Hiding that message and the
    // popup unanswered starts no retry, so the next request meets an idle loader.
    Loaded<PopupCommon>()->HideImmediately();
    Popup()->HideImmediately();
    // With the stored manifest gone and the server answering 500, there is no manifest to compare
    // with, so the check itself fails before any download popup.
    fs::remove(dataDir() / "resources" / "Android");
    Inject("Android", Fault::Status500);
    std::optional<bool> outcome;
    AssetBundleManager::Instance()->DownloadEpisode(5, E_Type::NEW_EPISODE_FORCE, "", [&](bool ok) { outcome = ok; });
    Settle([&] {
        box = Loaded<PopupCommon>();
        return box && box->gameObject()->activeInHierarchy();
    });
    EXPECT_EQ(TextOf(box->descText), LocalString("15"));
    EXPECT_EQ(box->currentButton(), PopupCommon::E_Button::CANCEL_OK);
    Advance(1.0);
    box->AndroidBackButton();
    // An empty optional does not equal false, so this also proves that the callback ran.
    EXPECT_EQ(outcome, false);
    EXPECT_FALSE(forced);
}

}  // namespace
