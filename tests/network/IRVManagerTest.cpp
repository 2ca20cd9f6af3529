// The network monitor's listener: a verified network sends the kept packets, and a monitor that
// goes before the listener (as the app's services do at exit) is let go first.
#include "network/IRVManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/doubles/RecordingDevice.h"
#include "support/HeadlessFixture.h"

namespace {

class IRVManagerTest : public brimtest::HeadlessFixture {};

TEST_F(IRVManagerTest, AStoppedManagerOutlivesItsMonitor) {
    auto monitor = std::make_unique<platform::ManualReachability>();
    Brimlet::IRVManager* manager = Brimlet::IRVManager::Instance();
    manager->reachability = monitor.get();
    AdvanceFrames(1);
    monitor->SetStatus(platform::NetStatus::NetVerified);
    EXPECT_EQ(manager->currentNetStatus(), platform::NetStatus::NetVerified);

    manager->Stop();
    monitor.reset();
    EXPECT_EQ(manager->currentNetStatus(), platform::NetStatus::Offline);
    rt::Destroy(manager->gameObject());
    AdvanceFrames(1);
}

}  // namespace
