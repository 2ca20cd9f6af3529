// Value lists and names of enumerations, cached per type. An enumeration takes part by
// specialising EnumNames with its members:
//
//   template <> struct Brimlet::EnumNames<E_Kind> {
//       static constexpr std::pair<E_Kind, const char*> entries[] = {{E_Kind::A, "A"}, {E_Kind::B, "B"}};
//   };
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Format.h"

namespace Brimlet {

template <class T>
struct EnumNames;

class EnumHelper {
public:
    /// Every value in ascending order; the same list each time.
    template <class T>
    static const std::vector<T>& AllValues() {
        static const std::vector<T> values = [] {
            std::vector<T> v;
            for (const auto& [value, name] : EnumNames<T>::entries) v.push_back(value);
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return v;
        }();
        return values;
    }

    /// The member's name; a value without one gives its number.
    template <class T>
    static const std::string& GetEnumString(T value) {
        static std::map<T, std::string> cache;
        auto it = cache.find(value);
        if (it != cache.end()) return it->second;
        std::string text = Format("{0}", static_cast<std::underlying_type_t<T>>(value));
        for (const auto& [member, name] : EnumNames<T>::entries)
            if (member == value) {
                text = name;
                break;
            }
        return cache.emplace(value, std::move(text)).first->second;
    }
    template <class T>
    static const std::string& ToEnumString(T value) { return GetEnumString(value); }
};

}  // namespace Brimlet
