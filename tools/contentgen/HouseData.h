// The houses of the shipped episodes, from house recipes (content/houses/*.house): low-poly
// rooms with their props, written as the house files the lobby builds.
//   house NAME background=#rrggbb           a house; the statements below belong to it
//   camera at=X,Y,Z target=X,Y,Z [fov=DEG]   where its camera stands and looks; fov is the
//                                            height's angle on a 16:9 screen, which the game
//                                            widens for narrower ones (a portrait screen: x 3.16)
//   room size=W,H,D floor=#rrggbb wall=#rrggbb   the room, open towards the camera (-z)
//   prop NAME                                a prop; the boxes below make it
//   box size=W,H,D at=X,Y,Z color=#rrggbb     one box of the prop, centred at its place
// Distances are metres; y is up, the floor at y = 0, the back wall at z = +D/2.
#pragma once

#include <string>
#include <vector>

#include "Recipe.h"

namespace contentgen {

struct HouseFile {
    std::string name;
    std::string where;  ///< "file:line" of its house statement
    std::string json;   ///< the house file, version 1
};

/// Throws RecipeError at the first problem.
std::vector<HouseFile> BuildHouses(const std::vector<Statement>& statements);

}  // namespace contentgen
