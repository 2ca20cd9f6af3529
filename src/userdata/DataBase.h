// Base of the records kept as files of their own in the player's record store.
#pragma once

#include "userdata/IData.h"
#include "userdata/LocalDataManager.h"
#include "userdata/RecordJournal.h"

namespace Brimlet {

template <class T>
class DataBase : public IData {
public:
    /// Sets up a record made because none was stored.
    virtual void FirstLaunch() = 0;
    /// Completes a record after it was made or read.
    virtual void Initialize() = 0;
    void Save() override {
        if (!detail::SaveWithAllRecords(*this)) Save(static_cast<const T&>(*this));
    }
    void Save(const T& t) { LocalDataManager::Instance().Write<T>(t); }
    void Stage(RecordJournal& journal) override { journal.AddFile(RecordTypeName<T>(), EncodeRecord(static_cast<const T&>(*this))); }
};

}  // namespace Brimlet
