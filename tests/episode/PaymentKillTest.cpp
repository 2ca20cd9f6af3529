// A kill after any write of paying for a task and of completing it leaves, at the next start,
// the task either done with its coins spent or open with its coins back.
#include <gtest/gtest.h>

#include <filesystem>

#include "EpisodeFixture.h"
#include "lobby/LobbyTaskScrollItemNormal.h"
#include "userdata/LocalManagerBase.h"

namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::string>;

class PaymentKillTest : public brimtest::EpisodeFixture {
protected:
    fs::path Records() const { return dataDir() / "localdata"; }
    fs::path KillPoint(size_t n) const { return dataDir() / "kill_points" / std::to_string(n); }
    void TakeKillPoint() {
        const fs::path to = KillPoint(killPoints++);
        fs::create_directories(to);
        fs::copy(Records(), to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    /// The next start after a kill at kill point n.
    void StartFrom(size_t n) {
        Relaunch();
        fs::remove_all(Records());
        fs::copy(KillPoint(n), Records(), fs::copy_options::recursive);
        Launch();
    }
    size_t killPoints = 0;
};

TEST_F(PaymentKillTest, TheTaskIsDoneAndPaidOrOpenAndUnpaid) {
    constexpr int kStart = 1000;
    constexpr int kPrice = 300;  // 001_01
    OpenEpisode(1);
    Brimlet::LobbyTasks* tasks = MakeTaskList(1920);
    tasks->Show();
    AdvanceFrames(1);
    User().commonData().Set(Brimlet::E_Goods::COIN, kStart);
    User().SaveAllToLocal();
    TakeKillPoint();

    Brimlet::detail::onRecordFileWritten = [this](const std::string&) { TakeKillPoint(); };
    ASSERT_TRUE(Press(tasks->lobbyTaskScrollList->scrollItemList().at(0)->normal->buttonCoin));
    Advance(1);  // the coin is in flight
    User().SaveAllToLocal();  // as the app does when it goes to the background
    Advance(4);
    Brimlet::detail::onRecordFileWritten = nullptr;
    ASSERT_NE(User().taskData().GetDoneTask(1, "001_01"), nullptr);
    ASSERT_GE(killPoints, 6u) << "the payment, the save in flight and the completion each wrote";

    bool sawOpen = false, sawDone = false;
    for (size_t n = 0; n < killPoints; ++n) {
        SCOPED_TRACE("kill point " + std::to_string(n));
        StartFrom(n);
        const bool done = User().IsTaskDone("001_01");
        (done ? sawDone : sawOpen) = true;
        EXPECT_EQ(User().commonData().coin(), done ? kStart - kPrice : kStart);
        EXPECT_EQ(User().commonData().consumedCoin(), 0);
        const Ids& open = User().taskData().currentTasks;
        EXPECT_EQ(open, done ? Ids{"001_02"} : Ids{"001_01"});
        // A second start after the refund gives nothing more.
        User().SaveAllToLocal();
        Relaunch();
        Launch();
        EXPECT_EQ(User().commonData().coin(), done ? kStart - kPrice : kStart);
    }
    EXPECT_TRUE(sawOpen);
    EXPECT_TRUE(sawDone);
}

}  // namespace
