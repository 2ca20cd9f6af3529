/*
 * Builds a "mailto:" link from constants and user data and hands it to urlOpener, or logs it when
 * there is none. Subject and body pass through FormEscape and then MyEscapeURL, so that spaces,
 * "&" and line ends in them cannot break up the query.
 */
#include "ui/MailSender.h"

#include "foundation/Debug.h"
#include "foundation/Format.h"
#include "platform/StorePage.h"
#include "userdata/UserData.h"

namespace Brimlet {
namespace {

// Form encoding: letters, digits and "-_.~" stay, a space becomes "+", any other byte %XX.
std::string FormEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        // Unsigned, since a negative char would index kHex out of range below.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            // "&" is 0x26: high half 2, low half 6, giving "%26".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string MailSender::MyEscapeURL(std::string_view text) {
    std::string escaped = FormEscape(text);
    std::string out;
    out.reserve(escaped.size());
    for (const char c : escaped) {
        // A plus typed in the text is already "%2B" here, so each "+" left stands for a space.
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

std::string MailSender::MailUrl(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(body);
}

void MailSender::SendEmail() {
    if (supportAddress.empty()) {
        Debug::LogError("MailSender: no support address is set");
        return;
    }
    const std::string subject = Format(kSubjectFormat, UserData::GetPlatform(), kBuildNumber);
    const std::string body = "User ID: " + UserData::Instance().GetDeviceID() + "\r\nApp Version: " + std::to_string(kBuildNumber);
    const std::string url = MailUrl(supportAddress, subject, body);
    if (urlOpener) urlOpener->Open(url);
    else Debug::Log("Support mail: " + url);
}

}  // namespace Brimlet
