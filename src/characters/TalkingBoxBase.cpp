/*
 * Copies the text in pieces into a new string, with the player's name between them, so the
 * caller's text stays as it was.
 */
#include "characters/TalkingBoxBase.h"

#include "userdata/UserData.h"

namespace Brimlet {

std::string TalkingBoxBase::GetReplaceUserNameInScript(const std::string& strText) {
    if (strText.find(NAME_PLACEHOLDER) == std::string::npos) return strText;
    const std::string& name = UserData::Instance().commonData().userName;
    std::string out;
    size_t from = 0;
    for (size_t at = strText.find(NAME_PLACEHOLDER); at != std::string::npos; at = strText.find(NAME_PLACEHOLDER, from)) {
        out.append(strText, from, at - from);
        out += name;
        // Steps over the placeholder in the source text. In "Hi {name}!" it is found at 3, the
        // search resumes at 9, and "!" is added after the loop.
        from = at + NAME_PLACEHOLDER.size();
    }
    out.append(strText, from, std::string::npos);
    return out;
}

}  // namespace Brimlet
