/*
 * Checks two services of the game's foundation: the application events that BrimSDK raises from
 * engine focus and pause notices, and the balance labels that ObserverManager keeps in step with
 * the user's coins. The fixture subscribes to the events and records each as a number for
 * comparison.
 */
#include "foundation/BrimSDK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "support/HeadlessFixture.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace {

using Brimlet::BrimSDK;
using E = BrimSDK::E_Application;

class BrimSDKTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        BrimSDK::Instance();
        token = BrimSDK::delegateApplication().Subscribe([this](E e) { raised.push_back(static_cast<int>(e)); });
    }
    void TearDown() override {
        // The handler captures this fixture, so it is unsubscribed before the fixture goes away;
        // otherwise a later event would write into a destroyed vector.
        BrimSDK::delegateApplication().Unsubscribe(token);
        HeadlessFixture::TearDown();
    }
    rt::EventToken token;
    std::vector<int> raised;
};

TEST_F(BrimSDKTest, FocusEventFiresOnlyOnAChangeAndQuitAlways) {
    engine().NotifyFocus(true);   // FOCUS: the facade starts unfocused until start-up sets it
    engine().NotifyFocus(true);
    engine().NotifyPause(true);   // PAUSE
    engine().NotifyFocus(false);  // already unfocused
    engine().NotifyPause(false);  // FOCUS
    engine().NotifyFocus(false);  // PAUSE
    BrimSDK::Instance()->ExecuteOnApplication(E::QUIT);
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 0, 1, 2}));
}

// Attaching alone brings the label from "-" to 1,000, while a changed balance needs Notify. Labels
// count up over several frames, hence the 30. One label's object is destroyed while still
// attached, so Notify and Detach must both cope with a dead entry.
TEST_F(BrimSDKTest, BalanceLabelsCountToTheBalance) {
    auto& coin = Brimlet::ObserverManager::Instance().coin();
    auto* label = rt::GameObject::Create("coin")->AddComponent<rt::Text>();
    const Brimlet::BalanceLabel gone = rt::GameObject::Create("old")->AddComponent<rt::Text>();
    label->SetText("-");
    coin.Attach(label);
    coin.Attach(gone);
    AdvanceFrames(30);
    EXPECT_EQ(label->text(), "1,000");
    rt::Destroy(gone->gameObject());
    Brimlet::UserData::Instance().commonData().Set(Brimlet::E_Goods::COIN, 2500);
    coin.Notify();
    AdvanceFrames(30);
    EXPECT_EQ(label->text(), "2,500");
    coin.Detach(label);
    coin.Detach(gone);
}

}  // namespace
