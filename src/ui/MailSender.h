// Opens the device's mail program with a support message: platform, device id and build number.
#pragma once

#include <string>
#include <string_view>

namespace platform {
class StorePage;
}

namespace Brimlet {

class MailSender {
public:
    static constexpr const char* kSubjectFormat = "[Lunvera][{0}][{1}]";
    static constexpr int kBuildNumber = 200050;

    /// The support mailbox: a setting of the app.
    static inline std::string supportAddress;
    /// Opens addresses with the system's opener; without one the address is logged.
    static inline platform::StorePage* urlOpener = nullptr;

    /// Opens the support mail.
    static void SendEmail();
    /// The "mailto:" address of the support mail.
    static std::string MailUrl(std::string_view address, std::string_view subject, std::string_view body);
    /// Form escaping (a space becomes "+"), then every "+" made "%20".
    static std::string MyEscapeURL(std::string_view text);
};

}  // namespace Brimlet
