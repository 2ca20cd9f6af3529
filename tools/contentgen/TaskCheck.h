// The houses' task objects against the task tables: every prop row of an episode whose house
// ships here has its object, with the options its way and slot type call for, and every object
// belongs to a row.
//   REMOVE: the before-state -1 alone        CHANGE: -1 and the options 1 to slot_type
//   ADD and special props: 1 to slot_type    clothes and the reveal: no object (not a prop)
#pragma once

#include <vector>

#include "ContentBuild.h"
#include "HouseData.h"

namespace contentgen {

/// Nothing when the source has no tables folder. Throws RecipeError ("file:line: reason").
void CheckHouseTasks(const BuildOptions& options, const std::vector<HouseFile>& houses);

}  // namespace contentgen
