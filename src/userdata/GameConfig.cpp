#include "userdata/GameConfig.h"

#include <climits>

#include "foundation/AppBuilderInfo.h"
#include "foundation/Debug.h"
#include "platform/StorePage.h"

namespace Brimlet {
namespace {

struct GuardedOption {
    const char* name;
    int GameSpec::*field;
    int min;
    int max;
};

// The options the game divides by or adds to a clock or a level number.
constexpr int kTenYears = 10 * 365 * 24 * 3600;
constexpr int kMaxLives = 99;
const GuardedOption kGuardedOptions[] = {
    {"LIFE_CHARGE_SECOND", &GameSpec::LIFE_CHARGE_SECOND, 1, kTenYears},  // lives refill per this many seconds
    {"MAX_LIFE", &GameSpec::MAX_LIFE, 1, kMaxLives},                        // a player without lives never plays
    {"INITIAL_LIFE", &GameSpec::INITIAL_LIFE, 1, kMaxLives},
    {"MAX_LEVEL", &GameSpec::MAX_LEVEL, 1, INT_MAX - 1},                  // the level may reach MAX_LEVEL + 1
    {"STARTERPACK_SALE_TIME", &GameSpec::STARTERPACK_SALE_TIME, 1, kTenYears},  // added to the clock
    {"STARTERPACK_WAIT_TIME", &GameSpec::STARTERPACK_WAIT_TIME, 1, kTenYears},
};

}  // namespace

void GameConfig::ReplaceOption(const GameSpec& received) {
    GameSpec next = received;
    for (const GuardedOption& g : kGuardedOptions) {
        const int value = next.*g.field;
        if (value >= g.min && value <= g.max) continue;
        Debug::LogError(Format("The server's game option {0} = {1} is unusable; {2} is kept", g.name, value, option.*g.field));
        next.*g.field = option.*g.field;
    }
    option = next;
}

void GameConfig::OpenStore() {
    const std::string url = "market://details?id=" + std::string(AppBuilderInfo::bundleIdentifierList[0]);
    if (storePage) storePage->Open(url);
    else BRIM_LOG("OpenStore: " + url);
}

}  // namespace Brimlet
