// The simple name of a popup class, without its namespace: the key of its template and of its
// registry entry ("PopupCommon").
#pragma once

#include <string_view>

namespace Brimlet {

namespace detail {
// g++ spells the function "... [with T = Brimlet::PopupCommon; ...]".
constexpr std::string_view SimpleTypeName(std::string_view pretty) {
    const size_t from = pretty.find("T = ") + 4;
    size_t to = pretty.find_first_of(";]", from);
    std::string_view full = pretty.substr(from, to - from);
    const size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}
}  // namespace detail

template <class T>
constexpr std::string_view PopupClassName() {
    return detail::SimpleTypeName(__PRETTY_FUNCTION__);
}

}  // namespace Brimlet
