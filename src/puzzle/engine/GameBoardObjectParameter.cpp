/*
 * Reads each field's letter and single digit into the matching parameter: "C3" sets C to 3, "L12"
 * sets L to 1, and a bare "D" gives −1.
 */
#include "puzzle/engine/GameBoardObjectParameter.h"

void GameBoardObjectParameter::ParseData(const std::vector<std::string_view>& fields) {
    for (std::string_view field : fields) {
        if (field.empty()) continue;
        const int value = field.size() >= 2 && field[1] >= '0' && field[1] <= '9' ? field[1] - '0' : -1;
        switch (field[0]) {
            case 'L': L = value; break;
            case 'C': C = value; break;
            case 'D': D = value; break;
            case 'S': S = value; break;
            default: break;
        }
    }
}
