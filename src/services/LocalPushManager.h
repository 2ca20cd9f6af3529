// The device's local notifications while the game is away: the two about lives and the five
// come-back reminders, scheduled on pause and quit after the title screen and cancelled on every
// focus and at every boot, so they only fire while the game is in the background or closed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/LocalNotifications.h"

namespace Brimlet {

class LocalPushManager : public Singleton<LocalPushManager> {
public:
    /// The device's notifications; without them nothing is scheduled or cancelled.
    static inline platform::LocalNotifications* notifications = nullptr;

    /// The notification ids, in order.
    std::vector<int> idList{1, 2, 3, 4, 5, 6, 7};

    /// Schedules the life notifications when they may be pushed, then the five reminders;
    /// nothing before the tables exist.
    void SendAllLocalPush();
    void CancelAllLocalPushNotification();
    void CancelLocalPushNotification(int id);
    /// Schedules with the accent colour (1, 0.3, 0.15, 1).
    void SendLocalPushNotification(const std::string& title, const std::string& message, int id, std::int64_t seconds);
    void SendLocalPushNotification(const std::string& title, const std::string& message, int id, std::int64_t seconds,
                                   float r, float g, float b, float a);
    /// Not while the free lives are full, nor for a player past the game's last level.
    bool IsAvailableLifePush() const;

    void LifeSingle(const std::string& title);
    void LifeFull(const std::string& title);
    void AfterQuit1(const std::string& title);
    void AfterQuit2(const std::string& title);
    void AfterQuit3(const std::string& title);
    void AfterQuit4(const std::string& title);
    void AfterQuit5(const std::string& title);
    /// The desktop has no icon badge.
    void ClearIconBadgeNumber() {}
};

}  // namespace Brimlet
