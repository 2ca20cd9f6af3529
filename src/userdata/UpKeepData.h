// The upkeep jobs' record: it has no fields, and the user data never makes one.
#pragma once

#include <cstdint>
#include <string_view>

#include "userdata/DataBase.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

class UpKeepData : public DataBase<UpKeepData> {
public:
    static constexpr std::string_view kRecordName = "UpKeepData";

    /// Not implemented: logs an error.
    void FirstLaunch() override;
    /// Not implemented: logs an error.
    void Initialize() override;

    template <class Archive>
    void serialize(Archive&, std::uint32_t) {}
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::UpKeepData);
