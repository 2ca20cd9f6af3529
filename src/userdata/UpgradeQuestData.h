// The episodes' upgrade quests.
#pragma once

#include <cstdint>
#include <string_view>

#include "userdata/DataBase.h"

namespace Brimlet {

class UpgradeQuestData : public DataBase<UpgradeQuestData> {
public:
    static constexpr std::string_view kRecordName = "UpgradeQuestData";

    void FirstLaunch() override {}
    void Initialize() override {}

    template <class Archive>
    void serialize(Archive&, std::uint32_t) {}
};

}  // namespace Brimlet
