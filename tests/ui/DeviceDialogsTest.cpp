/*
 * Checks what leaves the game for the device: alerts, toasts and the support mail. DialogManager
 * and MailSender reach the device through static pointers, which the tests aim at recording
 * doubles or at the desktop dialogs drawn by the engine itself. The doubles keep what they were
 * given, so a test can read it and press the buttons by calling the stored callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/NativeDialogs.h"
#include "platform/UiOverlayPresenter.h"
#include "platform/doubles/RecordingDevice.h"
#include "runtime/render/DrawList.h"
#include "support/HeadlessFixture.h"
#include "foundation/DialogManager.h"
#include "ui/MailSender.h"
#include "ui/ToastMessage.h"
#include "userdata/UserData.h"

namespace {

using namespace Brimlet;

class DeviceDialogsTest : public brimtest::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        DialogManager::nativeDialogs = &dialogs;
    }
    // The static pointers outlive the test while the objects behind them don't, so they are reset
    // here. The address is cleared too, because the mail test starts by expecting none.
    void TearDown() override {
        DialogManager::nativeDialogs = nullptr;
        MailSender::urlOpener = nullptr;
        MailSender::supportAddress.clear();
        HeadlessFixture::TearDown();
    }
    // Advances a frame first so that a newly opened alert is in the draw list, and two more after
    // the tap so that its effect has happened. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    void TapOn(const char* name) {
        AdvanceFrames(1);
        const rt::DrawCommand* target = engine().graphics().drawList().FindObject(name);
        ASSERT_NE(target, nullptr) << name << " is not shown";
        backend().Tap(target->bounds.center());
        AdvanceFrames(2);
    }
    platform::RecordingDialogs dialogs;
};

TEST_F(DeviceDialogsTest, TwoButtonAlertAnswersFalseForTheLeftLabelAndTrueForTheRight) {
    std::vector<bool> answers;
    // The device's answer is turned round for the caller: pressing the first label, which the
    // device calls positive, gives false, and pressing the second gives true.
    DialogManager::Instance().ShowTwoButton("Title", "Retry?", [&](bool b) { answers.push_back(b); }, "Retry", "Quit");
    ASSERT_EQ(dialogs.twoButtonAlerts.size(), 1u);
    const auto& alert = dialogs.twoButtonAlerts[0];
    EXPECT_EQ(alert.title, "Title");
    EXPECT_EQ(alert.positive, "Retry");
    EXPECT_EQ(alert.negative, "Quit");
    alert.onAnswer(true);   // the button labelled "Retry"
    alert.onAnswer(false);  // the button labelled "Quit"
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    // Without an action the buttons only close the alert.
    DialogManager::Instance().ShowTwoButton("Bare", nullptr, "A", "B");
    dialogs.twoButtonAlerts.back().onAnswer(true);
    DialogManager::Instance().ShowOneButton("Bare", nullptr, "OK");
    dialogs.alerts.back().onPressed();
}

TEST_F(DeviceDialogsTest, DesktopAlertsAreTappedAsAPlayerDoes) {
    platform::UiOverlayPresenter overlay;
    platform::DesktopDialogs desktop(engine().mainThread());
    desktop.SetPresenter(&overlay);
    DialogManager::nativeDialogs = &desktop;

    std::vector<bool> answers;
    DialogManager::Instance().ShowTwoButton("Data", "The file is damaged", [&](bool b) { answers.push_back(b); }, "Retry", "Quit");
    AdvanceFrames(1);
    EXPECT_NE(engine().graphics().drawList().FindText("Retry"), nullptr);
    TapOn("AlertNegativeButton");
    // The same rule on the desktop: the negative button carries "Quit", the second label, so the
    // caller gets true.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(engine().graphics().drawList().FindObject("AlertButton"), nullptr);  // closed

    int pressed = 0;
    DialogManager::Instance().ShowOneButton("Storage", "Disk full", [&] { ++pressed; }, "OK");
    AdvanceFrames(1);
    const rt::DrawCommand* title = engine().graphics().drawList().FindText("Storage");
    const rt::DrawCommand* message = engine().graphics().drawList().FindText("Disk full");
    ASSERT_TRUE(title && message);
    // The y axis points up, so the larger y is the higher one.
    EXPECT_GT(title->bounds.y, message->bounds.y);  // the title above the message
    TapOn("AlertButton");
    EXPECT_EQ(pressed, 1);
}

TEST_F(DeviceDialogsTest, WithoutDeviceDialogsNothingIsAnswered) {
    DialogManager::nativeDialogs = nullptr;
    bool answered = false;
    DialogManager::Instance().ShowTwoButton("Quit?", [&](bool) { answered = true; }, "Yes", "No");
    DialogManager::Instance().ShowOneButton("Note", [&] { answered = true; }, "OK");
    ToastMessage::Instance()->ShowToast("Saved");
    // Gives an answer that comes late the time to arrive before the check.
    Advance(1.0);
    EXPECT_FALSE(answered);
}

TEST_F(DeviceDialogsTest, ToastGoesToTheDevice) {
    ToastMessage::Instance()->ShowToast("Copied");
    EXPECT_EQ(dialogs.toasts, std::vector<std::string>{"Copied"});
}

TEST_F(DeviceDialogsTest, SupportMailEscapesItsTextIntoTheMailtoAddress) {
    // A space becomes %20 and not a plus sign, and the line break is kept as %0D%0A. The
    // characters that separate mailto fields, & and =, are escaped as well.
    EXPECT_EQ(MailSender::MyEscapeURL("a b+c&d=e\r\n"), "a%20b%2Bc%26d%3De%0D%0A");

    platform::FixedDeviceInfo device;
    // The id holds & and = on purpose: unescaped, its end would be read as another field of the
    // mail and not as part of the body.
    device.deviceId = "dev id&cc=x";
    UserData::deviceInfo = &device;
    platform::RecordingStorePage opener;
    MailSender::urlOpener = &opener;
    MailSender::SendEmail();  // no address: logged, nothing opened
    EXPECT_TRUE(opener.opened.empty());

    MailSender::supportAddress = "help@example.invalid";
    MailSender::SendEmail();
    // Reset before the ASSERT below, which leaves the test at once when it fails and would skip
    // this line. The pointer would then refer to a local object that no longer exists.
    UserData::deviceInfo = nullptr;
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0],
              "mailto:help@example.invalid?subject=%5BLunvera%5D%5Bandroid%5D%5B200050%5D"
              "&body=User%20ID%3A%20dev%20id%26cc%3Dx%0D%0AApp%20Version%3A%20200050");
}

}  // namespace
