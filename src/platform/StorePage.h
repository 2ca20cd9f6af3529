// The app's page in the store, opened for updates and for rating.
#pragma once

#include <string_view>

namespace platform {

class StorePage {
public:
    virtual ~StorePage() = default;
    virtual void Open(std::string_view url) = 0;
};

/// The desktop has no store: the request is logged.
class DesktopStorePage : public StorePage {
public:
    void Open(std::string_view url) override;
};

}  // namespace platform
