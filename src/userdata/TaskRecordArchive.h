// How a done task is kept in the task records' files. Heavy (cereal): include only in the .cpp
// files of the task records.
#pragma once

#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>

#include "userdata/DoneTask.h"

namespace Brimlet {

template <class Archive>
void save(Archive& archive, const DoneTask& done) {
    archive(done.id, done.selectNumber);
}

template <class Archive>
void load(Archive& archive, DoneTask& done) {
    std::string id;
    int selectNumber = 0;
    archive(id, selectNumber);
    done.Set(std::move(id), selectNumber);
}

}  // namespace Brimlet
