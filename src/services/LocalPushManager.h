// The device's local notifications while the game is away: scheduled on pause and quit after
// the title screen, cancelled on every focus. For now the five come-back reminders; the two
// life notifications come with the notifications themselves.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/LocalNotifications.h"
#include "tables/TableManager.h"
#include "tables/Table_stringtable.h"

namespace Brimlet {

class LocalPushManager : public Singleton<LocalPushManager> {
public:
    /// The device's notifications; without them nothing is scheduled or cancelled.
    static inline platform::LocalNotifications* notifications = nullptr;

    /// The notification ids, in order.
    std::vector<int> idList{1, 2, 3, 4, 5, 6, 7};

    /// Schedules the reminders; nothing before the tables exist.
    void SendAllLocalPush() {
        if (!TableManager::HasInstance()) return;
        const std::string title = Text("140000");
        AfterQuit(title, 3, "140003", 14400);
        AfterQuit(title, 4, "140004", 86400);
        AfterQuit(title, 5, "140005", 172800);
        AfterQuit(title, 6, "140006", 259200);
        AfterQuit(title, 7, "140007", 604800);
    }
    void CancelAllLocalPushNotification() {
        for (int id : idList) CancelLocalPushNotification(id);
    }
    void CancelLocalPushNotification(int id) {
        if (notifications) notifications->Cancel(id);
    }
    void SendLocalPushNotification(const std::string& title, const std::string& message, int id, std::int64_t seconds) {
        if (notifications) notifications->Schedule(id, title, message, seconds, {1.0f, 0.3f, 0.15f, 1.0f});
    }

private:
    void AfterQuit(const std::string& title, int id, const char* messageId, std::int64_t seconds) {
        SendLocalPushNotification(title, Text(messageId), id, seconds);
    }
    static std::string Text(const char* id) { return TableManager::Instance()->GetstringtableRow(id)->GetLocalString(); }
};

}  // namespace Brimlet
