/*
 * Drives the cross-promotion client from request to screen: a test writes an answer file, a local
 * server hands it out, and the client downloads the banner and icon it names. The outcome is read
 * from the client's condition flags, the files kept in the data directory, the popup and the lobby
 * button. The client is a shared instance, so a later Request in the same test replaces the state
 * left by an earlier one. Serve must come before Request, because it starts the server that
 * Request takes its address from.
 */
#include "services/CrossPromotion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lobby/LobbyUICrossPromotion.h"
#include "lobby/PopupCrossPromotion.h"
#include "support/DevelopmentLog.h"
#include "userdata/LifeManager.h"
#include "userdata/UserData.h"
#include "network/NetworkFixture.h"
#include "platform/doubles/RecordingDevice.h"
#include "runtime/Engine.h"
#include "runtime/Layers.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "ui/PopupManager.h"
#include "ui/PopupTemplates.h"
#include "ui/ScreenCanvas.h"
#include "userdata/GameConfig.h"

namespace {

namespace fs = std::filesystem;
using Brimlet::CrossPromotionType;
using Brimlet::TF_CrossPromotionBase;
namespace Flag = Brimlet::CrossPromotionCondition;

// Two ways of showing are on and the fail-lobby one is off, so a test can tell a switched-off way
// from a failed request. Another test edits this text by searching for the exact key and value, so
// the spacing matters.
constexpr const char* kGoodAnswer = R"({"success":true,"data":{"app_id":2,"app_nick":"friend","target_app_id":7,
  "show_lobby_icon_on":1,"show_life_zero_on":1,"show_fail_lobby_on":0,"url":"market://details?id=app.friend",
  "banner_image":"/xpm/banner.png","icon_image":"/xpm/icon.png"}})";

class CrossPromotionTest : public brimtest::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // The base fixture's server is stopped because these tests need one that reads their own
        // answers directory. Serve starts it once an answer has been written.
        StopServer();
        answers = dataDir() / "answers";
        fs::create_directories(answers / "xpm");
        for (const char* name : {"banner.png", "icon.png"})
            fs::copy_file(fs::path(BRIM_DEVSERVER_DATA) / "xpm" / name, answers / "xpm" / name);
        Brimlet::GameConfig::storePage = &store;
    }
    void TearDown() override {
        Brimlet::GameConfig::storePage = nullptr;
        NetworkFixture::TearDown();
    }
    // The temporary stream closes at the end of its statement, so the whole answer is on disk
    // before a request can read it. A second call finds the server running and just replaces the
    // file.
    void Serve(const std::string& answer) {
        // The server reads the answer file at each request.
        std::ofstream(answers / "crosspromotion.json", std::ios::binary) << answer;
        if (!server) StartServer(answers);
    }
    TF_CrossPromotionBase& Client() { return TF_CrossPromotionBase::Instance(); }
    /// The boot's request, run until its answer and the pictures it asks for have come.
    void Request() {
        // Counting the earlier requests keeps an old one from ending the wait: on the second
        // Request of a test, before is 1 and the wait needs 2.
        const std::size_t before = Received("/common/api.php").size();
        Client().RequestCrossPromotionInfo(server->baseUrl() + "common/api.php", "qzt", "get_xpm_info", "android");
        // Both halves are needed: the count shows that the request reached the server, and IsBusy
        // stays true until the work that follows is over. A failed ASSERT leaves just this helper,
        // and the test itself goes on.
        ASSERT_TRUE(RunUntil([&] { return Received("/common/api.php").size() > before && !Client().IsBusy(); }));
    }
    std::vector<std::string> Received(const std::string& path) {
        std::vector<std::string> bodies;
        for (const auto& r : server->Received())
            if (r.path == path) bodies.push_back(r.body);
        return bodies;
    }
    // Show delivers its popup through a callback, so three frames are run before the handle is
    // returned. A handle can be valid while the popup is not shown, which is why callers check
    // isShow as well.
    rt::Handle<Brimlet::PopupCrossPromotion> OpenPopup() {
        rt::Handle<Brimlet::PopupCrossPromotion> popup;
        Brimlet::PopupManager::Instance()->Show<Brimlet::PopupCrossPromotion>().Then(
            [&](rt::Handle<Brimlet::PopupCrossPromotion> p) { popup = p; });
        AdvanceFrames(3);
        return popup;
    }
    int Flags() { return Client().conditionManager->currentCondition; }
    bool Kept(const char* file) const { return fs::exists(dataDir() / file); }

    fs::path answers;
    platform::RecordingStorePage store;
};

TEST_F(CrossPromotionTest, AGoodAnswerKeepsBothPicturesAndSwitchesOnItsWays) {
    Serve(kGoodAnswer);
    Request();
    // The body is compared whole, so the field order counts: device, app_key, cmd, which differs
    // from the order of the arguments in Request.
    EXPECT_EQ(Received("/common/api.php"), (std::vector<std::string>{"device=android&app_key=qzt&cmd=get_xpm_info"}));
    ASSERT_TRUE(Client().currentCrossPromotionData.has_value());
    EXPECT_TRUE(Kept("crossPromotion_banner.png"));
    EXPECT_TRUE(Kept("crossPromotion_icon.png"));
    // FailLobby has no bit here because the answer sets its switch to 0, while each picture adds a
    // bit of its own once it is stored.
    EXPECT_EQ(Flags(), Flag::IsInitialized | Flag::LobbyIcon_On | Flag::LifeZero_On | Flag::CP_IconImageReady |
                           Flag::CP_BannerImageReady);
    EXPECT_TRUE(Client().IsReady(CrossPromotionType::LobbyIcon));
    EXPECT_TRUE(Client().IsReady(CrossPromotionType::LifeZero));  // no lives counted yet: 0
    // LifeZero depends on a number as well as on its flags: it is ready at 0 lives and no longer
    // at 3.
    Client().UpdateAdditionalConditionValue(CrossPromotionType::LifeZero, 3);
    EXPECT_FALSE(Client().IsReady(CrossPromotionType::LifeZero));
    EXPECT_FALSE(Client().IsReady(CrossPromotionType::FailLobby));
    // For a way that is switched off the update reports false, even with a value given.
    EXPECT_FALSE(Client().UpdateAdditionalConditionValue(CrossPromotionType::FailLobby, 1));
    // Losing the network makes LobbyIcon not ready, though its switch and picture bits were set
    // just before.
    reachability.SetStatus(platform::NetStatus::Offline);
    EXPECT_FALSE(Client().IsReady(CrossPromotionType::LobbyIcon));

    std::string link;
    rt::SpriteRef picture;
    ASSERT_TRUE(Client().GetCrossPromotionImage(TF_CrossPromotionBase::kIconFile, link, picture));
    // The answer's url comes back with three parameters added, each holding the app key in
    // capitals.
    EXPECT_EQ(link, "market://details?id=app.friend&c=QZT&psid=QZT&psn=QZT");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->rect.width, 64);
}

TEST_F(CrossPromotionTest, AllSwitchesOffStillDownloadsBothPictures) {
    std::string answer = kGoodAnswer;
    for (const char* on : {"\"show_lobby_icon_on\":1", "\"show_life_zero_on\":1"}) {
        // Swaps the final 1 of the matched text for a 0, so "show_life_zero_on":1 becomes
        // "show_life_zero_on":0. If the text were not found, replace would throw, so a changed
        // constant cannot pass unnoticed.
        const std::string key(on);
        answer.replace(answer.find(key), key.size(), key.substr(0, key.size() - 1) + "0");
    }
    Serve(answer);
    Request();
    // The picture bits do not depend on the switches: both downloads happen although no way can
    // use them.
    EXPECT_EQ(Flags(), Flag::IsInitialized | Flag::CP_IconImageReady | Flag::CP_BannerImageReady);
    for (CrossPromotionType type : {CrossPromotionType::LobbyIcon, CrossPromotionType::LifeZero, CrossPromotionType::FailLobby})
        EXPECT_FALSE(Client().IsReady(type));
}

TEST_F(CrossPromotionTest, WithoutAGoodAnswerNothingIsDownloadedOrOffered) {
    struct Case {
        const char* name;
        std::string answer;
        const char* logged;
    };
    const std::vector<Case> cases{
        {"refused", R"({"success":false})", "recv responseData failed : "},
        {"server error", R"({"success":false})", "request error : 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.answer);
        // The fault needs a running server, so it is set after Serve. Both cases hold the same
        // body; the 500 status is what makes the second one take the other path and log another
        // line.
        if (std::string(c.name) == "server error") server->InjectFault("/common/api.php", devserver::Fault::ServerError, 1);
        Request();
        // Comparing with kDevelopmentLog, not with true, lets the test hold in both settings: the
        // line must be there when the constant is true and absent when it is false.
        EXPECT_EQ(Logged(c.logged), brimtest::kDevelopmentLog);
        EXPECT_FALSE(Kept("crossPromotion_banner.png"));
        // Not even IsInitialized is set, so a refused answer leaves the same flags as no request.
        EXPECT_EQ(Flags(), Flag::None);
        std::string link;
        rt::SpriteRef picture;
        EXPECT_FALSE(Client().GetCrossPromotionImage(TF_CrossPromotionBase::kBannerFile, link, picture));
        EXPECT_FALSE(picture);
        EXPECT_FALSE(Brimlet::PopupCrossPromotion::HasPromotionData());
    }
}

TEST_F(CrossPromotionTest, APictureMissingOrBrokenSetsNoFlagAndLoadsNone) {
    // SetUp has copied good pictures, so they are spoiled here before the server is asked: the
    // icon arrives but cannot be read as a picture, and the banner is not there to fetch.
    std::ofstream(answers / "xpm" / "icon.png", std::ios::binary) << "not a picture";
    fs::remove(answers / "xpm" / "banner.png");
    Serve(kGoodAnswer);
    Request();
    EXPECT_EQ(Flags(), Flag::IsInitialized | Flag::LobbyIcon_On | Flag::LifeZero_On);
    EXPECT_FALSE(Kept("crossPromotion_icon.png"));
    // The download goes through a second file name, and a rejected picture must not leave that one
    // behind either.
    EXPECT_FALSE(Kept("crossPromotion_icon.png.download"));
    std::string link;
    rt::SpriteRef picture;
    // The result is true because the answer was good, even though no icon exists. A caller has to
    // check the picture separately.
    EXPECT_TRUE(Client().GetCrossPromotionImage(TF_CrossPromotionBase::kIconFile, link, picture));
    EXPECT_FALSE(picture);
    EXPECT_EQ(Logged("failed to get Icon texture or url"), brimtest::kDevelopmentLog);
}

TEST_F(CrossPromotionTest, ThePopupShowsTheBannerXClosesItAndInstallOpensTheLink) {
    Brimlet::RegisterUiTemplates(engine().assets());
    Brimlet::RegisterPopupCrossPromotionTemplate(engine().assets());
    rt::RectTransform* canvas = rt::RectTransform::Create("Canvas", nullptr);
    // The game's popup canvas, laid out at the interface's design size.
    Brimlet::AddScreenCanvas(canvas->gameObject(), Brimlet::kPopupsSortingOrder);
    canvas->gameObject()->SetLayer(rt::Layers::NameToLayer("UI"));
    engine().assets().Instantiate("CoverManager", canvas);
    // The refused answer comes first, while no offer has been loaded yet: the popup object is
    // created but stays hidden.
    Serve(R"({"success":false})");
    Request();
    const rt::Handle<Brimlet::PopupCrossPromotion> refused = OpenPopup();
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->isShow());

    Serve(kGoodAnswer);
    Request();
    const rt::Handle<Brimlet::PopupCrossPromotion> popup = OpenPopup();
    ASSERT_TRUE(popup && popup->isShow());
    ASSERT_TRUE(popup->imageThumb->sprite);
    EXPECT_EQ(popup->imageThumb->sprite->rect.width, 220);
    ASSERT_TRUE(Press(popup->buttonX));
    // Closing takes some frames, so isShow is read after thirty of them.
    AdvanceFrames(30);
    EXPECT_FALSE(popup->isShow());
    EXPECT_TRUE(store.opened.empty());

    const rt::Handle<Brimlet::PopupCrossPromotion> again = OpenPopup();
    ASSERT_TRUE(again && again->isShow());
    ASSERT_TRUE(Press(again->buttonInstall));
    // The store is opened by the press itself, before another frame runs, with the same extended
    // link that GetCrossPromotionImage returns.
    EXPECT_EQ(store.opened, (std::vector<std::string>{"market://details?id=app.friend&c=QZT&psid=QZT&psn=QZT"}));
    AdvanceFrames(30);
    EXPECT_FALSE(again->isShow());
}

TEST_F(CrossPromotionTest, TheLobbyButtonShowsTheIconOnlyToAPlayerOutOfLivesOrLevels) {
    rt::GameObject* root = rt::GameObject::Create("CrossPromotion");
    root->AddComponent<rt::Image>();
    rt::GameObject::Create("Icon", root->transform())->AddComponent<rt::Image>();
    // Nothing in the test assigns imageCrossPromotion, so the component has to find its image in
    // this small tree by itself.
    auto* button = root->AddComponent<Brimlet::LobbyUICrossPromotion>();
    EXPECT_FALSE(root->activeSelf()) << "hidden on creation";
    Brimlet::GameConfig::option.CROSS_PROMOTION = 1;
    // Adding the negative of the current count brings the lives to exactly 0, whatever they were.
    Brimlet::LifeManager::Instance()->Increase(-Brimlet::LifeManager::Instance()->currentLife());
    button->CheckValid();
    EXPECT_FALSE(root->activeSelf()) << "no offer yet";

    Serve(kGoodAnswer);
    Request();
    // The offer is loaded and the lives are at 0, so the option is the one thing left that can
    // hide the button.
    Brimlet::GameConfig::option.CROSS_PROMOTION = 0;
    button->CheckValid();
    EXPECT_FALSE(root->activeSelf()) << "switched off";
    Brimlet::GameConfig::option.CROSS_PROMOTION = 1;
    button->CheckValid();
    ASSERT_TRUE(root->activeSelf()) << "out of lives";
    EXPECT_EQ(button->imageCrossPromotion->sprite->rect.width, 64);

    Brimlet::LifeManager::Instance()->Increase(3);
    Brimlet::UserData::Instance().commonData().level = 1;
    // One stage beyond the highest episode means there is more to play; with 3 lives and level 1,
    // neither reason to show the icon holds.
    Brimlet::GameConfig::option.MAX_STAGE = Brimlet::UserData::Instance().commonData().highestEpisode + 1;
    button->CheckValid();
    EXPECT_FALSE(root->activeSelf()) << "lives and levels left";
    // The lives stay at 3, so the level alone brings the button back. Being equal to MAX_LEVEL is
    // enough.
    Brimlet::UserData::Instance().commonData().level = Brimlet::GameConfig::option.MAX_LEVEL;
    button->CheckValid();
    EXPECT_TRUE(root->activeSelf()) << "at the last level";
}

}  // namespace
