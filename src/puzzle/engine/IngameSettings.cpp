/*
 * Keeps the single settings object in a function-local owner, which Release empties and Instance
 * fills again on demand.
 */
#include "puzzle/engine/IngameSettings.h"

#include <memory>

namespace {
std::unique_ptr<IngameSettings>& Held() {
    static std::unique_ptr<IngameSettings> instance;
    return instance;
}
}  // namespace

IngameSettings& IngameSettings::Instance() {
    if (!Held()) Held() = std::make_unique<IngameSettings>();
    return *Held();
}

void IngameSettings::Release() { Held().reset(); }
