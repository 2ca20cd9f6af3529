// One save of the player's records as a single step. The images of every record file and of the
// player's goods preferences go into one journal file first, written atomically; then each is
// written to its own place, and the journal is removed. A start-up that finds a journal writes
// its images again (writing the same image twice changes nothing), so a save cut short after
// any write completes, and a save cut short before the journal leaves the previous one whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Bytes.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

class RecordJournal {
public:
    static constexpr std::string_view kRecordName = "RecordJournal";

    /// The image of the record file named `strName` (its type name), in its file's layout.
    void AddFile(std::string_view strName, const platform::Bytes& bytes);
    /// Takes the goods preferences (owned items, piggy bank, lives, task backup) as the
    /// preference store holds them now.
    void TakePrefs();
    /// Writes the journal, then every image, then removes the journal.
    void Commit() const;
    /// Completes a save that a stop cut short; run at start-up before any record is opened.
    static void Replay();

    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);

private:
    void Apply() const;

    std::vector<std::pair<std::string, std::string>> _files;
    std::vector<std::pair<std::string, int>> _ints;
    std::vector<std::pair<std::string, std::string>> _strings;
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::RecordJournal);
