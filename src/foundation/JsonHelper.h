// JSON texts that are bare arrays of records, as older versions of the app stored them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Utility.h"

namespace Brimlet {

class JsonHelper {
public:
    /// Reads a bare array by wrapping it as { "array": … }.
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        const std::string wrapped = "{ \"array\": " + std::string(json) + "}";
        std::vector<T> out;
        detail::ReadJsonArray(wrapped, "array", [&](const platform::Json& j) { detail::ReadItem(j, out.emplace_back()); });
        return out;
    }
    /// The bare array: the wrapper's text after its first ':' up to its last '}'.
    template <class T>
    static std::string arrayToJson(const std::vector<T>& array) {
        const std::string text = detail::WriteJsonArray("array", array.size(), [&](size_t i, platform::Json& j) { detail::WriteItem(j, array[i]); });
        const size_t colon = text.find(':');
        return text.substr(colon + 1, text.rfind('}') - colon - 1);
    }
};

}  // namespace Brimlet
