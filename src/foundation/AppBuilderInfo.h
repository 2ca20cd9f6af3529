// The app's build information. Only the first bundle identifier is read at run time (the store
// page); signing credentials never live in the sources.
#pragma once

#include <array>
#include <string_view>

namespace Brimlet {

class AppBuilderInfo {
public:
    static constexpr int APP_COUNT = 1;
    static constexpr std::array<std::string_view, APP_COUNT> appNameList = {"LunveraVestora"};
    static constexpr std::array<std::string_view, APP_COUNT> projectNameList = {"LunveraVestora"};
    static constexpr std::array<std::string_view, APP_COUNT> bundleIdentifierList = {"net.brimlet.lunveravestora"};
};

}  // namespace Brimlet
