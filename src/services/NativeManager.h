// The bridge to the device's own services: the device's country, the fallback of the title
// screen's country lookup. Keeps no state and runs on the caller's thread.
#pragma once

#include <string>

#include "platform/DeviceInfo.h"

namespace Brimlet {

class NativeManager {
public:
    /// The device's services; without them the country is "none".
    static inline platform::DeviceInfo* device = nullptr;

    /// The country of the device's locale (two letters), or "none" when it cannot be read.
    static std::string GetCountryCode() {
        std::string code = device ? device->CountryCode() : std::string();
        return code.empty() ? "none" : code;
    }
};

}  // namespace Brimlet
