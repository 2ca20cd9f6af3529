/*
 * Turns a request to open the store page into a log line.
 */
#include "platform/StorePage.h"

#include <string>

#include "runtime/Log.h"

namespace platform {

void DesktopStorePage::Open(std::string_view url) { rt::LogInfo("Store page: " + std::string(url)); }

}  // namespace platform
