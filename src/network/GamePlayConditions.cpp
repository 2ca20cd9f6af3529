/*
 * Turns JSON text into per-level move conditions and looks up the balance value for a level and a
 * count of clears or failures. Parsing is lenient: a body that is not an object gives empty lists,
 * and one bad entry is dropped while the others stay. Both lookups scan from the end of a list, so
 * entries are expected in rising StartLevel order. The success lookup also keeps its last level
 * and value in statics, shared by all instances.
 */
#include "network/GamePlayConditions.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/Debug.h"
#include "platform/Json.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<SPEC_GamePlayCondition> ReadConditions(const Json& list, const char* name) {
    std::vector<SPEC_GamePlayCondition> out;
    // A missing list arrives here as null and gives no entries, without a warning.
    if (!list.is_array()) return out;
    for (const Json& item : list) {
        SPEC_GamePlayCondition condition;
        const Json start = item.is_object() ? item.value("start_level", Json()) : Json();
        const Json values = item.is_object() ? item.value("conditions", Json()) : Json();
        bool ok = start.is_number_integer() && values.is_array();
        if (ok) {
            const std::int64_t s = start.get<std::int64_t>();
            ok = s >= std::numeric_limits<int>::min() && s <= std::numeric_limits<int>::max();
            condition.StartLevel = static_cast<int>(s);
        }
        for (const Json& v : ok ? values : Json::array()) {
            // A value that is not an integer becomes the int64 maximum, so the range check below
            // rejects it too. One bad value, such as 2.5 or 1001, drops the whole entry.
            const std::int64_t n = v.is_number_integer() ? v.get<std::int64_t>() : std::numeric_limits<std::int64_t>::max();
            if (n < -1000 || n > 1000) {
                ok = false;
                break;
            }
            condition.conditions.push_back(static_cast<int>(n));
        }
        if (!ok) {
            Brimlet::Debug::LogWarning(Brimlet::Format("gameMoveConditions: a {0} entry is not a condition; skipped", name));
            continue;
        }
        out.push_back(std::move(condition));
    }
    return out;
}

}  // namespace

int SPEC_GamePlayCondition::GetBalanceValue(int level, int value) const {
    if (level < StartLevel || conditions.empty()) return 0;
    if (value < 0) value = 0;
    // With conditions {2, 3, 5}, value 1 gives 3 and value 7 gives the last one, 5.
    return static_cast<std::size_t>(value) < conditions.size() ? conditions[static_cast<std::size_t>(value)]
                                                               : conditions.back();
}

SPEC_GamePlayConditions SPEC_GamePlayConditions::FromJsonText(std::string_view text) {
    SPEC_GamePlayConditions out;
    const Json body = platform::ParseJsonText(text);
    if (body.is_discarded() || !body.is_object()) {
        Brimlet::Debug::LogWarning("gameMoveConditions is not an object; no move balance");
        return out;
    }
    out.success = ReadConditions(body.value("success", Json()), "success");
    out.fail = ReadConditions(body.value("fail", Json()), "fail");
    return out;
}

int SPEC_GamePlayConditions::GetSuccessBalanceValue(int level, int clears) const {
    if (_lastPlayLevel >= level) return _currentBalanceValue;
    _lastPlayLevel = level;
    if (clears == 0) return 0;
    // With StartLevels 1, 20 and 50, level 30 passes over 50 and takes 20.
    for (auto it = success.rbegin(); it != success.rend(); ++it) {
        if (it->StartLevel <= level) {
            _currentBalanceValue = it->GetBalanceValue(level, clears);
            return _currentBalanceValue;
        }
    }
    return 0;
}

int SPEC_GamePlayConditions::GetFailBalanceValue(int level, int failures) const {
    for (auto it = fail.rbegin(); it != fail.rend(); ++it) {
        if (it->StartLevel < level) return it->GetBalanceValue(level, failures);
    }
    return 0;
}
