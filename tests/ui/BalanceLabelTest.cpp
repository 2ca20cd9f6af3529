/*
 * Checks that labels attached to a currency in ObserverManager count from the number they show to
 * the balance held in UserData. Attaching a label starts a count by itself; after a later change
 * of the balance, Notify() starts the next one. The count runs over several frames, so the tests
 * advance 30 frames before they read the final text.
 */
#include <gtest/gtest.h>

#include "runtime/GameObject.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "support/HeadlessFixture.h"
#include "userdata/CommonData.h"
#include "userdata/ObserverManager.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

class BalanceLabelTest : public brimtest::HeadlessFixture {
protected:
    // Both singletons are made anew, so no balance or attached label is carried over from another
    // test.
    void SetUp() override {
        HeadlessFixture::SetUp();
        UserData::NewInstance();
        ObserverManager::NewInstance();
    }
    rt::Handle<rt::Text> Label(const char* shown) {
        auto* text = rt::RectTransform::Create("Label", nullptr)->gameObject()->AddComponent<rt::Text>();
        text->SetText(shown);
        return text;
    }
    static CommonData& balances() { return UserData::Instance().commonData(); }
};

TEST_F(BalanceLabelTest, LabelsCountFromWhatTheyShowToTheBalance) {
    struct Case {
        const char* shown;
        const char* ends;
    };
    // A label without digits counts from 0.
    const Case cases[] = {{"12,345", "12,000"}, {"11999", "12,000"}, {"coins", "12,000"}, {"-", "12,000"}};
    balances().Set(E_Goods::COIN, 12000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        rt::Handle<rt::Text> label = Label(c.shown);
        ObserverManager::Instance().coin().Attach(label);
        AdvanceFrames(30);
        EXPECT_EQ(label->text(), c.ends);
        // Leaves the coin observer without this label before the next case attaches its own.
        ObserverManager::Instance().coin().Detach(label);
    }
    EXPECT_TRUE(problems().empty());
}

TEST_F(BalanceLabelTest, NotifyUpdatesEachAttachedLabelOfItsCurrencyAndSkipsUnsetOnes) {
    balances().Set(E_Goods::JEWEL, 50);
    balances().Set(E_Goods::CASH, 7);
    rt::Handle<rt::Text> jewels = Label("50");
    rt::Handle<rt::Text> unset = Label("");
    rt::Handle<rt::Text> cash = Label("7");
    ObserverManager::Instance().jewel().Attach(jewels);
    ObserverManager::Instance().jewel().Attach(jewels);  // one entry
    ObserverManager::Instance().jewel().Attach(unset);
    ObserverManager::Instance().cash().Attach(cash);
    AdvanceFrames(30);
    // Attaching may already have filled this label, so it is emptied again to be unset at the
    // moment of Notify().
    unset->SetText("");

    balances().Consume(E_Goods::JEWEL, 20);
    ObserverManager::Instance().jewel().Notify();
    AdvanceFrames(30);
    // 50 less the 20 consumed.
    EXPECT_EQ(jewels->text(), "30");
    EXPECT_EQ(unset->text(), "");
    EXPECT_EQ(cash->text(), "7");  // another currency's label

    // A label destroyed while attached is left alone.
    rt::Destroy(jewels->gameObject());
    AdvanceFrames(1);
    // The balance changes again so that Notify() has a new value to bring to the label that is
    // gone; the test then expects no logged problem.
    balances().Set(E_Goods::JEWEL, 5);
    ObserverManager::Instance().jewel().Notify();
    AdvanceFrames(30);
    EXPECT_TRUE(problems().empty());
}

}  // namespace
