/*
 * Moves four shared records to and from a JSON object, one key per record. Writing and reading use
 * the same key names, which have to stay equal.
 */
#include "userdata/SaveData.h"

#include <nlohmann/json.hpp>

#include "userdata/UserData.h"

namespace Brimlet {
namespace {

template <class R>
void WriteRecord(platform::Json& j, const char* key, const std::shared_ptr<R>& record) {
    if (!record) return;
    // Starting from an object rather than null keeps a record that writes no fields readable,
    // since ReadRecord ignores anything but an object.
    platform::Json fields = platform::Json::object();
    record->WriteJson(fields);
    j[key] = std::move(fields);
}

template <class R>
void ReadRecord(const platform::Json& j, const char* key, std::shared_ptr<R>& record) {
    // A missing key thus leaves null, not the earlier record. Filling a new object below also
    // leaves untouched any live record that GetData shared.
    record.reset();
    auto it = j.find(key);
    if (it == j.end() || !it->is_object()) return;
    record = std::make_shared<R>();
    record->ReadJson(*it);
}

}  // namespace

SaveData SaveData::GetData() {
    UserData& user = UserData::Instance();
    return {user.commonDataPtr(), user.taskDataPtr(), user.specialTaskDataPtr(), user.itemUserDataPtr()};
}

void SaveData::WriteJson(platform::Json& j) const {
    WriteRecord(j, "CommonData", CommonData);
    WriteRecord(j, "TaskData", TaskData);
    WriteRecord(j, "SpecialTaskData", SpecialTaskData);
    WriteRecord(j, "ItemUserData", ItemUserData);
}

void SaveData::ReadJson(const platform::Json& j) {
    ReadRecord(j, "CommonData", CommonData);
    ReadRecord(j, "TaskData", TaskData);
    ReadRecord(j, "SpecialTaskData", SpecialTaskData);
    ReadRecord(j, "ItemUserData", ItemUserData);
}

}  // namespace Brimlet
