#include "userdata/RecordJournal.h"

#include <cereal/types/utility.hpp>

#include "foundation/Debug.h"
#include "runtime/PlayerPrefs.h"
#include "userdata/LocalDataManager.h"
#include "userdata/PlayerPrefsManager.h"
#include "userdata/RecordCodec.h"

namespace Brimlet {
namespace {

// The preferences that hold goods; the others carry nothing a grant or a payment changes.
constexpr const char* kIntPrefs[] = {PlayerPrefsManager::LIFE, PlayerPrefsManager::BACKUP_CONSUME_COIN};
constexpr const char* kStringPrefs[] = {PlayerPrefsManager::ITEM_USER, PlayerPrefsManager::PIGGY_DATA_PATH};

}  // namespace

void RecordJournal::AddFile(std::string_view strName, const platform::Bytes& bytes) {
    _files.emplace_back(std::string(strName), std::string(platform::ToString(bytes)));
}

void RecordJournal::TakePrefs() {
    for (const char* key : kIntPrefs)
        if (PlayerPrefsManager::HasKey(key)) _ints.emplace_back(key, PlayerPrefsManager::GetInt(key));
    for (const char* key : kStringPrefs)
        if (PlayerPrefsManager::HasKey(key)) _strings.emplace_back(key, PlayerPrefsManager::GetString(key));
}

void RecordJournal::Commit() const {
    LocalDataManager& store = LocalDataManager::Instance();
    if (!store.isReady()) {
        detail::LogNotReady();
        return;
    }
    // Without the journal the records are not written one by one either: the previous save stays
    // whole, and the next save tries again.
    if (store.WriteImage(kRecordName, EncodeRecord(*this))) Apply();
}

void RecordJournal::Apply() const {
    LocalDataManager& store = LocalDataManager::Instance();
    bool written = true;
    for (const auto& [name, bytes] : _files) written = store.WriteImage(name, platform::AsBytes(bytes)) && written;
    for (const auto& [key, value] : _ints) PlayerPrefsManager::SetInt(key, value);
    for (const auto& [key, value] : _strings) PlayerPrefsManager::SetString(key, value);
    written = rt::PlayerPrefs::Save() && written;
    // A write that failed keeps the journal, so the next start writes its image again.
    if (written) store.Delete<RecordJournal>();
}

void RecordJournal::Replay() {
    RecordJournal journal;
    if (!LocalDataManager::Instance().Open(journal)) return;
    Debug::Log("A save cut short is completed from its journal");
    journal.Apply();
}

template <class Archive>
void RecordJournal::serialize(Archive& archive, std::uint32_t) {
    archive(_files, _ints, _strings);
}

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::RecordJournal, 1);
BRIM_RECORD_FILE(Brimlet::RecordJournal);
