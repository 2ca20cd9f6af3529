// The player's record files: the envelope, then each record type's archive. The first byte picks
// the record type; the rest is tried both as a whole file and as the archive inside a good
// envelope, so the checksum does not hide the archive reader.
#include "FuzzTarget.h"
#include "userdata/CommonData.h"
#include "userdata/RecordCodec.h"
#include "userdata/RecordSeal.h"
#include "userdata/SpecialTaskData.h"
#include "userdata/StatisticsData.h"
#include "userdata/TaskData.h"
#include "userdata/TimerManager.h"
#include "userdata/UpKeepData.h"
#include "userdata/UpgradeQuestData.h"

// The readers and writers of the record types' own files, where their archive versions are declared.
#define BRIM_RECORD_READER(Type)                                                   \
    extern template platform::Bytes Brimlet::EncodeRecord<Type>(const Type&);      \
    extern template Brimlet::RecordReadResult Brimlet::DecodeRecord<Type>(platform::ByteView, Type&)
BRIM_RECORD_READER(Brimlet::CommonData);
BRIM_RECORD_READER(Brimlet::TaskData);
BRIM_RECORD_READER(Brimlet::SpecialTaskData);
BRIM_RECORD_READER(Brimlet::StatisticsData);
BRIM_RECORD_READER(Brimlet::UpgradeQuestData);
BRIM_RECORD_READER(Brimlet::UpKeepData);
BRIM_RECORD_READER(Brimlet::DateTime);
BRIM_RECORD_READER(Brimlet::SerializableList<Brimlet::TimerItem>);

namespace {

template <class V>
void Decode(platform::ByteView file) {
    V value{};
    (void)Brimlet::DecodeRecord(file, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLogs(), true);
    (void)quiet;
    if (size == 0) return 0;
    const platform::ByteView raw = fuzz::Bytes(data + 1, size - 1);
    const platform::Bytes sealed = Brimlet::detail::SealRecord(platform::Bytes(raw.begin(), raw.end()));
    for (const platform::ByteView file : {raw, platform::ByteView(sealed)}) {
        switch (data[0] % 8) {
            case 0: Decode<Brimlet::CommonData>(file); break;
            case 1: Decode<Brimlet::TaskData>(file); break;
            case 2: Decode<Brimlet::SpecialTaskData>(file); break;
            case 3: Decode<Brimlet::StatisticsData>(file); break;
            case 4: Decode<Brimlet::UpgradeQuestData>(file); break;
            case 5: Decode<Brimlet::UpKeepData>(file); break;
            case 6: Decode<Brimlet::DateTime>(file); break;
            default: Decode<Brimlet::SerializableList<Brimlet::TimerItem>>(file); break;
        }
    }
    return 0;
}
