/*
 * Keeps a list of pending notifications in memory and mirrors it to a JSON file. The constructor
 * settles the clock and loads the list; after that the file is only written, in full, whenever
 * Schedule or Cancel changes the list. Fire times are stored as absolute seconds, so they keep
 * their meaning across restarts.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/FileIo.h"
#include "platform/Json.h"
#include "runtime/Log.h"

namespace platform {

DesktopNotifications::DesktopNotifications(std::filesystem::path file, Clock now)
    : file_(std::move(file)), now_(std::move(now)) {
    if (!now_) {
        now_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    }
    Load();
}

void DesktopNotifications::Schedule(int id, std::string title, std::string message, std::int64_t delaySeconds,
                                    std::array<float, 4> accent) {
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.id == id; }),
                     scheduled_.end());
    // A negative delay counts as zero: at time 1000, a delay of 60 fires at 1060 and a delay of -5
    // at 1000.
    scheduled_.push_back({id, std::move(title), std::move(message), now_() + std::max<std::int64_t>(0, delaySeconds), accent});
    Save();
}

void DesktopNotifications::Cancel(int id) {
    const auto before = scheduled_.size();
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.id == id; }),
                     scheduled_.end());
    // An unknown id removes nothing, so the file is left alone.
    if (scheduled_.size() != before) Save();
}

void DesktopNotifications::Load() {
    std::error_code ec;
    // A file that does not exist yet is a normal empty schedule, so it is not logged as an error.
    if (!std::filesystem::exists(file_, ec)) return;
    auto bytes = ReadFileBytes(file_);
    Json root;
    if (!bytes || !ParseJson(ToString(*bytes), root, file_.string()) || !root.is_array()) {
        rt::LogError("Notification schedule " + file_.string() + " unreadable; starting empty");
        return;
    }
    for (const Json& item : root) {
        LocalNotification n;
        n.id = static_cast<int>(JsonInt(item, "id"));
        n.title = JsonString(item, "title");
        n.message = JsonString(item, "message");
        n.fireAtUnixSeconds = JsonInt(item, "fireAt");
        // On a const value, operator[] requires the key to exist, hence contains() first. An
        // accent without exactly four entries is ignored, and a component that is not a number
        // stays 0.
        if (item.is_object() && item.contains("accent") && item["accent"].is_array() && item["accent"].size() == 4) {
            for (std::size_t i = 0; i < 4; ++i) {
                if (item["accent"][i].is_number()) n.accent[i] = item["accent"][i].get<float>();
            }
        }
        scheduled_.push_back(std::move(n));
    }
}

void DesktopNotifications::Save() const {
    // Starting from an explicit array makes an empty schedule "[]"; a default value would be
    // written as "null", which Load() refuses.
    Json root = Json::array();
    for (const auto& n : scheduled_) {
        Json item;
        item["id"] = n.id;
        item["fireAt"] = n.fireAtUnixSeconds;
        item["title"] = n.title;
        item["message"] = n.message;
        item["accent"] = n.accent;
        root.push_back(std::move(item));
    }
    WriteFileAtomic(file_, AsBytes(DumpJson(root)));
}

}  // namespace platform
