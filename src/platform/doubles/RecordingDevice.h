// Test doubles of the device services: fixed answers that tests set, and every call recorded.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/DeviceInfo.h"
#include "platform/LocalNotifications.h"
#include "platform/NativeDialogs.h"
#include "platform/Reachability.h"
#include "platform/StorePage.h"

namespace platform {

// The answers are public fields read at each call, so a test can change one midway. With
// networkReachable false, HttpReachability goes Offline without sending a request.
class FixedDeviceInfo : public DeviceInfo {
public:
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::string advertisingId = "00000000-0000-4000-8000-000000000000";
    std::string countryCode = "none";
    bool networkReachable = true;

    std::string DeviceId() override { return deviceId; }
    std::string AdvertisingId() override { return advertisingId; }
    std::string CountryCode() override { return countryCode; }
    bool IsNetworkReachable() override { return networkReachable; }
};

// Nothing is shown or timed: the class itself only adds to the two lists, and a test compares them
// with the calls it expects.
class RecordingNotifications : public LocalNotifications {
public:
    struct Scheduled {
        int id;
        std::string title;
        std::string message;
        std::int64_t delaySeconds;
        std::array<float, 4> accent;
    };
    std::vector<Scheduled> scheduled;  ///< every Schedule call, in order
    std::vector<int> cancelled;        ///< every Cancel call, in order

    void Schedule(int id, std::string title, std::string message, std::int64_t delaySeconds,
                  std::array<float, 4> accent) override {
        scheduled.push_back({id, std::move(title), std::move(message), delaySeconds, accent});
    }
    // The entry in scheduled stays, so a test that wants what is still pending must take the
    // cancelled ids off itself.
    void Cancel(int id) override { cancelled.push_back(id); }
};

// No dialog runs its callback by itself, so a test chooses if, when and how often the player
// answers.
class RecordingDialogs : public NativeDialogs {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::string button;
        // Stored as passed, so it may be empty; test it before calling, since calling an empty
        // std::function throws.
        std::function<void()> onPressed;
    };
    struct TwoButtonAlert {
        std::string title;
        std::string message;
        std::string positive;
        std::string negative;
        // true stands for the positive button, false for the negative one.
        std::function<void(bool positive)> onAnswer;
    };
    std::vector<std::string> toasts;
    std::vector<Alert> alerts;  ///< a test presses one by calling its onPressed
    std::vector<TwoButtonAlert> twoButtonAlerts;  ///< answered by calling onAnswer

    void ShowToast(std::string text) override { toasts.push_back(std::move(text)); }
    void ShowAlert(std::string title, std::string message, std::string button, std::function<void()> onPressed) override {
        // The braces fill the fields in their declared order; title, message and button share a
        // type, so a swap would compile unnoticed.
        alerts.push_back({std::move(title), std::move(message), std::move(button), std::move(onPressed)});
    }
    void ShowTwoButtonAlert(std::string title, std::string message, std::string positive, std::string negative,
                            std::function<void(bool positive)> onAnswer) override {
        twoButtonAlerts.push_back({std::move(title), std::move(message), std::move(positive), std::move(negative),
                                   std::move(onAnswer)});
    }
};

class RecordingStorePage : public StorePage {
public:
    std::vector<std::string> opened;
    // The view is copied into a string of its own, since the text behind it may be gone when the
    // test looks.
    void Open(std::string_view url) override { opened.emplace_back(url); }
};

/// A reachability monitor whose state the test sets.
class ManualReachability : public Reachability {
public:
    using Reachability::SetStatus;
};

}  // namespace platform
