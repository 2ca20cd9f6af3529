// The device's local notifications: scheduled by id with a delay, cancelled by id. Scheduling
// an id that is still pending replaces it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string message;
    std::int64_t fireAtUnixSeconds = 0;
    std::array<float, 4> accent{};  ///< red, green, blue, alpha
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void Schedule(int id, std::string title, std::string message, std::int64_t delaySeconds,
                          std::array<float, 4> accent) = 0;
    virtual void Cancel(int id) = 0;
};

/// Keeps the schedule in a JSON file of the data folder, rewritten atomically on each change,
/// for a desktop notifier (or a person) to read.
class DesktopNotifications : public LocalNotifications {
public:
    using Clock = std::function<std::int64_t()>;  ///< seconds since 1970
    explicit DesktopNotifications(std::filesystem::path file, Clock now = {});

    void Schedule(int id, std::string title, std::string message, std::int64_t delaySeconds,
                  std::array<float, 4> accent) override;
    void Cancel(int id) override;
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    Clock now_;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace platform
