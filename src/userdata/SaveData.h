// The player's records that travel to the game server and back, as JSON. An absent record is
// empty (null).
#pragma once

#include <memory>

#include "platform/Json.h"
#include "userdata/CommonData.h"
#include "userdata/ItemUserData.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/TaskData.h"

namespace Brimlet {

class SaveData {
public:
    std::shared_ptr<Brimlet::CommonData> CommonData;
    std::shared_ptr<Brimlet::TaskData> TaskData;
    std::shared_ptr<Brimlet::SpecialTaskData> SpecialTaskData;
    std::shared_ptr<Brimlet::ItemUserData> ItemUserData;

    /// The four current records of the user data: the objects themselves, not copies.
    static SaveData GetData();

    /// "CommonData", "TaskData", "SpecialTaskData", "ItemUserData"; an empty record is left out.
    void WriteJson(platform::Json& j) const;
    /// Each record the JSON holds, as a new record with the JSON's fields.
    void ReadJson(const platform::Json& j);
};

}  // namespace Brimlet
