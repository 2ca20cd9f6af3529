/*
 * Checks the records of a save field by field and reports the first bad value as its path and a
 * reason. CheckSave hands one Checker to a function per record, and these describe the expected
 * shape through nested callbacks. The Checker's fault is the shared state: once it is set, the
 * remaining checks do nothing, so the rules can follow one another without testing for errors.
 * Keys that no rule names are ignored.
 */
#include "SaveCheck.h"

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>

#include "userdata/BalanceRange.h"

namespace devserver {
namespace {

// Counted in bytes, so a text in UTF-8 may reach it with fewer than 128 characters.
constexpr std::size_t kMaxText = 128;
// Holds for each list by itself: an inner list has its own 2048 entries.
constexpr std::size_t kMaxList = 2048;
/// The largest coin, jewel, cash or item count, and episode: the game's own limit, which it checks
/// a save from the server against.
constexpr std::int64_t kMaxAmount = Brimlet::kBalanceLimit;

// Walks one record; the first fault found is kept with the path of its field. Absent fields are
// fine: the game reads them as their defaults.
class Checker {
public:
    // Keeps a reference, so the limits must outlive the Checker.
    explicit Checker(const SaveLimits& limits) : limits_(limits) {}

    const std::string& fault() const { return fault_; }
    const SaveLimits& limits() const { return limits_; }

    void Int(const Json& object, const std::string& path, const char* key, std::int64_t min, std::int64_t max) {
        if (const Json* v = Field(object, key)) IntValue(*v, path + "." + key, min, max);
    }
    // The Value forms also serve list elements, which do not come through Field, so they test for
    // an earlier fault themselves. `max` must not be negative, because it is cast to unsigned for
    // the comparison below.
    void IntValue(const Json& v, const std::string& path, std::int64_t min, std::int64_t max) {
        if (!fault_.empty()) return;
        // Goes by the parsed type, not the value: 3 passes and 3.0, a float, does not. Unsigned
        // numbers count as integers here.
        if (!v.is_number_integer()) return Fail(path, "is not an integer");
        // An unsigned value above the largest int64 reads as negative here: compare it apart.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max)) return OutOfRange(path, v, min, max);
        // An unsigned value that gets here is at most max, so the conversion cannot wrap.
        const std::int64_t n = v.get<std::int64_t>();
        if (n < min || n > max) OutOfRange(path, v, min, max);
    }
    void Bool(const Json& object, const std::string& path, const char* key) {
        if (const Json* v = Field(object, key); v && !v->is_boolean()) Fail(path + "." + key, "is not true or false");
    }
    void Text(const Json& object, const std::string& path, const char* key) {
        if (const Json* v = Field(object, key)) TextValue(*v, path + "." + key);
    }
    void TextValue(const Json& v, const std::string& path) {
        if (!fault_.empty()) return;
        if (!v.is_string()) return Fail(path, "is not a string");
        if (v.get_ref<const std::string&>().size() > kMaxText) Fail(path, "is longer than " + std::to_string(kMaxText));
    }
    /// Each element of the list `key`, checked by `each` with its path.
    void List(const Json& object, const std::string& path, const char* key,
              const std::function<void(const Json&, const std::string&)>& each) {
        const Json* v = Field(object, key);
        if (!v || !fault_.empty()) return;
        const std::string here = path + "." + key;
        if (!v->is_array()) return Fail(here, "is not a list");
        if (v->size() > kMaxList) return Fail(here, "has more than " + std::to_string(kMaxList) + " entries");
        // Stops at the first fault. Elements are named by index, as in TaskData.currentTasks[3].
        for (std::size_t i = 0; i < v->size() && fault_.empty(); ++i) each((*v)[i], here + "[" + std::to_string(i) + "]");
    }
    /// The element is an object, checked by `fields`.
    void Record(const Json& v, const std::string& path, const std::function<void(const Json&)>& fields) {
        if (!fault_.empty()) return;
        // Needed before any field is read: find() on a value that is not an object finds nothing,
        // so a number in place of a record would pass as one with every field absent.
        if (!v.is_object()) return Fail(path, "is not an object");
        fields(v);
    }

private:
    // Null means nothing to check, either because the key is absent or because a fault is already
    // kept. A key present with the value null is returned, and then fails its type check.
    const Json* Field(const Json& object, const char* key) {
        if (!fault_.empty()) return nullptr;
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    // Prints the JSON value itself, not the converted integer, so 18446744073709551615 appears as
    // it was sent and not as -1.
    void OutOfRange(const std::string& path, const Json& v, std::int64_t min, std::int64_t max) {
        Fail(path, v.dump() + " is out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
    }
    void Fail(const std::string& path, const std::string& why) {
        if (fault_.empty()) fault_ = path + ": " + why;
    }

    const SaveLimits& limits_;
    std::string fault_;
};

void CheckCommon(Checker& c, const Json& r, const std::string& p) {
    // With the default maxLevel of 200, a level from 1 to 201 passes.
    const SaveLimits& l = c.limits();
    c.Int(r, p, "highestEpisode", 1, kMaxAmount);
    // MAX_LEVEL + 1 once every level is cleared.
    c.Int(r, p, "level", 1, l.maxLevel + 1);
    c.Text(r, p, "uid");
    c.Text(r, p, "userName");
    for (const char* flag : {"isFirstLaunch", "isReceivedUnlimitedLife", "isShowStarterPack", "isPurchased"}) c.Bool(r, p, flag);
    c.List(r, p, "tutorialWatchList", [&](const Json& v, const std::string& at) { c.IntValue(v, at, 0, INT_MAX); });
    c.Int(r, p, "watchADCount", 0, INT_MAX);
    for (const char* balance : {"_coinObscured", "_jewelObscured", "_cashObscured"}) c.Int(r, p, balance, 0, kMaxAmount);
}

// The fields both task records share: the open tasks and the tasks done per episode.
void CheckTaskBase(Checker& c, const Json& r, const std::string& p) {
    c.List(r, p, "currentTasks", [&](const Json& v, const std::string& at) { c.TextValue(v, at); });
    // The callbacks capture by reference, which holds because List and Record call them before
    // returning. Each level passes its own path down, so a bad id is reported as
    // TaskData.done_task_list[0].tasks[2].doneTask.id.
    c.List(r, p, "done_task_list", [&](const Json& v, const std::string& at) {
        c.Record(v, at, [&](const Json& episode) {
            c.Int(episode, at, "episode", 1, kMaxAmount);
            c.List(episode, at, "tasks", [&](const Json& item, const std::string& itemAt) {
                c.Record(item, itemAt, [&](const Json& task) {
                    c.Text(task, itemAt, "key");
                    // A nested object has no keyed helper as lists do, so it is looked up here.
                    // Absent is accepted; null is not an object and fails in Record.
                    auto done = task.find("doneTask");
                    if (done == task.end()) return;
                    c.Record(*done, itemAt + ".doneTask", [&](const Json& d) {
                        c.Text(d, itemAt + ".doneTask", "id");
                        // The one range here that reaches below zero: -1 is accepted.
                        c.Int(d, itemAt + ".doneTask", "selectNumber", -1, INT_MAX);
                    });
                });
            });
        });
    });
}

// The shared fields go first, so a fault in them is reported ahead of one in the fields below.
void CheckTask(Checker& c, const Json& r, const std::string& p) {
    CheckTaskBase(c, r, p);
    c.Int(r, p, "currentGroup", 0, INT_MAX);
    c.List(r, p, "start_episode_dic", [&](const Json& v, const std::string& at) {
        c.Record(v, at, [&](const Json& e) {
            c.Int(e, at, "episode", 1, kMaxAmount);
            c.Bool(e, at, "started");
        });
    });
    // Two levels of list: each entry names an episode and holds its own list of texts.
    c.List(r, p, "purchase_jewel_prop_list", [&](const Json& v, const std::string& at) {
        c.Record(v, at, [&](const Json& e) {
            c.Int(e, at, "episode", 1, kMaxAmount);
            c.List(e, at, "list", [&](const Json& id, const std::string& idAt) { c.TextValue(id, idAt); });
        });
    });
}

// The levels listed per episode are bounded by INT_MAX, not by the maxLevel that limits the level
// in CommonData.
void CheckSpecialTask(Checker& c, const Json& r, const std::string& p) {
    CheckTaskBase(c, r, p);
    c.List(r, p, "special_level_dic", [&](const Json& v, const std::string& at) {
        c.Record(v, at, [&](const Json& e) {
            c.Int(e, at, "episode", 1, kMaxAmount);
            c.List(e, at, "list", [&](const Json& level, const std::string& levelAt) { c.IntValue(level, levelAt, 1, INT_MAX); });
        });
    });
}

// Only the count is held to the balance limit; index and time may be anything from 0 to INT_MAX.
// Entries are checked one at a time, not against each other.
void CheckItems(Checker& c, const Json& r, const std::string& p) {
    c.List(r, p, "myItemList", [&](const Json& v, const std::string& at) {
        c.Record(v, at, [&](const Json& item) {
            c.Int(item, at, "item_idx", 0, INT_MAX);
            c.Int(item, at, "item_cnt", 0, kMaxAmount);
            c.Int(item, at, "item_time", 0, INT_MAX);
        });
    });
}

}  // namespace

// `saveData` must be an object, as ParseObject returns, or no record would be found to check.
std::string CheckSave(const Json& saveData, const SaveLimits& limits) {
    Checker c(limits);
    // The order decides which fault is reported when several records have one. Each name is both
    // the key looked up and the start of the path.
    const std::pair<const char*, void (*)(Checker&, const Json&, const std::string&)> records[] = {
        {"CommonData", CheckCommon},
        {"TaskData", CheckTask},
        {"SpecialTaskData", CheckSpecialTask},
        {"ItemUserData", CheckItems},
    };
    for (const auto& entry : records) {
        auto it = saveData.find(entry.first);
        // An absent or null record leaves the stored one to the game's defaults, as it reads them.
        if (it == saveData.end() || it->is_null()) continue;
        // After a fault the loop still visits the later records, but Record returns at once.
        c.Record(*it, entry.first, [&](const Json& record) { entry.second(c, record, entry.first); });
    }
    return c.fault();
}

}  // namespace devserver
