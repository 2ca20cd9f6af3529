/*
 * Schedules up to seven local notifications, two timed by the player's lives and five at fixed
 * delays from the call. SendAllLocalPush takes the texts from the string table and passes each
 * through the SendLocalPushNotification overloads to the device. The ids used here must also stand
 * in idList, because cancelling everything walks that list.
 */
#include "services/LocalPushManager.h"

#include "tables/TableManager.h"
#include "tables/Table_stringtable.h"
#include "userdata/CommonData.h"
#include "userdata/GameConfig.h"
#include "userdata/LifeManager.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// An id without a row gives an empty text, and the notification is still scheduled.
std::string Text(const char* id) {
    const auto* row = TableManager::Instance()->GetstringtableRow(id);
    return row ? row->GetLocalString() : std::string();
}

}  // namespace

void LocalPushManager::SendAllLocalPush() {
    // Text reads through TableManager's instance, so this test has to come before the first
    // lookup.
    if (!TableManager::HasInstance()) return;
    const std::string title = Text("140000");
    if (IsAvailableLifePush()) {
        LifeSingle(title);
        LifeFull(title);
    }
    AfterQuit1(title);
    AfterQuit2(title);
    AfterQuit3(title);
    AfterQuit4(title);
    AfterQuit5(title);
}

void LocalPushManager::CancelAllLocalPushNotification() {
    for (int id : idList) CancelLocalPushNotification(id);
}

void LocalPushManager::CancelLocalPushNotification(int id) {
    if (notifications) notifications->Cancel(id);
}

void LocalPushManager::SendLocalPushNotification(const std::string& title, const std::string& message, int id,
                                                 std::int64_t seconds) {
    SendLocalPushNotification(title, message, id, seconds, 1.0f, 0.3f, 0.15f, 1.0f);
}

void LocalPushManager::SendLocalPushNotification(const std::string& title, const std::string& message, int id,
                                                 std::int64_t seconds, float r, float g, float b, float a) {
    if (notifications) notifications->Schedule(id, title, message, seconds, {r, g, b, a});
}

bool LocalPushManager::IsAvailableLifePush() const {
    if (LifeManager::Instance()->IsFreeChargeMax()) return false;
    // The last level itself still counts: with MAX_LEVEL 100, level 100 passes and 101 does not.
    return GameConfig::option.MAX_LEVEL >= UserData::Instance().commonData().level;
}

void LocalPushManager::LifeSingle(const std::string& title) {
    const auto seconds = static_cast<std::int64_t>(LifeManager::Instance()->GetNextChargeSeconds());
    SendLocalPushNotification(title, Text("140001"), 1, seconds);
}

void LocalPushManager::LifeFull(const std::string& title) {
    const auto seconds = static_cast<std::int64_t>(LifeManager::Instance()->GetRemainSecondsForLifeFull());
    // With 1800 seconds left this is scheduled at 1815, so when both waits are equal it follows
    // the LifeSingle notification by 15 seconds.
    SendLocalPushNotification(title, Text("140002"), 2, seconds + 15);
}

// The delays are in seconds: 14400 is 4 hours, and the next four are 1, 2, 3 and 7 days (7 x 86400
// = 604800).
void LocalPushManager::AfterQuit1(const std::string& title) { SendLocalPushNotification(title, Text("140003"), 3, 14400); }
void LocalPushManager::AfterQuit2(const std::string& title) { SendLocalPushNotification(title, Text("140004"), 4, 86400); }
void LocalPushManager::AfterQuit3(const std::string& title) { SendLocalPushNotification(title, Text("140005"), 5, 172800); }
void LocalPushManager::AfterQuit4(const std::string& title) { SendLocalPushNotification(title, Text("140006"), 6, 259200); }
void LocalPushManager::AfterQuit5(const std::string& title) { SendLocalPushNotification(title, Text("140007"), 7, 604800); }

}  // namespace Brimlet
