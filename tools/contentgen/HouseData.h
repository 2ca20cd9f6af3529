// The houses of the shipped episodes, from house recipes (content/houses/*.house): low-poly
// rooms with their props, written as the house files the lobby builds.
//   house NAME background=#rrggbb           a house; the statements below belong to it
//   camera at=X,Y,Z target=X,Y,Z [fov=DEG]   where its camera stands and looks; fov is the
//                                            height's angle on a 16:9 screen, which the game
//                                            widens for narrower ones (a portrait screen: x 3.16)
//   room size=W,H,D floor=#rrggbb wall=#rrggbb   the room, open towards the camera (-z)
//   prop NAME                                a prop; the boxes below make it
//   task ID [pin=X,Y,Z]                      the object of the task row ID; its options below
//   option N [clean=broom|duster|hammer|sponge]  option N of the task (-1 the state before it,
//                                            1 to 4 the choices); each of its boxes is a piece
//   box size=W,H,D at=X,Y,Z color=#rrggbb     one box of the last prop or option, centred at its place
// Distances are metres; y is up, the floor at y = 0, the back wall at z = +D/2.
#pragma once

#include <string>
#include <vector>

#include "Recipe.h"

namespace contentgen {

/// A task object of a house, for the check against the task tables.
struct HouseTask {
    std::string id;
    std::string where;         ///< "file:line" of its task statement
    std::vector<int> options;  ///< the option numbers, in the file's order
};

struct HouseFile {
    std::string name;
    std::string where;  ///< "file:line" of its house statement
    std::string json;   ///< the house file, version 1
    std::vector<HouseTask> tasks;
};

/// Throws RecipeError at the first problem.
std::vector<HouseFile> BuildHouses(const std::vector<Statement>& statements);

}  // namespace contentgen
