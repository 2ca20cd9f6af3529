// A player record that can save itself.
#pragma once

namespace Brimlet {

class RecordJournal;

class IData {
public:
    virtual ~IData() = default;
    /// Writes the record; a record the player's data holds is written with all the others, as
    /// one step (UserData::SaveAllToLocal).
    virtual void Save() = 0;
    /// Adds the record's stored form to a save of every record.
    virtual void Stage(RecordJournal& journal) = 0;
};

namespace detail {
/// Saves every record of the player's data when it holds `record`; false when it does not.
bool SaveWithAllRecords(const IData& record);
}  // namespace detail

}  // namespace Brimlet
