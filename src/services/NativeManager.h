// The bridge to the device's own services. For now only the device's country, the fallback of
// the country lookup; the rest comes with the device services.
#pragma once

#include <string>

#include "platform/DeviceInfo.h"

namespace Brimlet {

class NativeManager {
public:
    /// The device's services; without them the country is empty.
    static inline platform::DeviceInfo* device = nullptr;

    static std::string GetCountryCode() { return device ? device->CountryCode() : std::string(); }
};

}  // namespace Brimlet
