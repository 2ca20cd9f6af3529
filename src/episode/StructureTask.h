// The kinds a task is described by: its state when it runs, how it changes the home or the
// character, and how many options it offers. The task object itself comes with the episode's
// house.
#pragma once

#include <string>
#include <string_view>

namespace Brimlet {

/// How a task changes the home (props) or the character (clothes slots).
enum class E_VestoraWay {
    REMOVE = 0,
    CHANGE = 1,
    ADD = 2,
    UNWEAR = 10,
    Hat = 11,
    Face = 12,
    Ear = 13,
    Necklace = 14,
    Top = 15,
    Bottom = 16,
    OnePiece = 17,
    Coat = 18,
    Shoes = 19,
    Bracelet = 20,
    Bag = 21,
    WEAR_ALL = 22,
    REVEAL = 100,
};

/// The number of options of a task.
enum class E_SlotType { ONE = 1, TWO = 2, THREE = 3, FOUR = 4 };

class StructureTask {
public:
    enum class E_State { INSTALLED = 0, WAIT = 1, CHANGE = 2, PROGRESSIVE = 3, REVEAL = 4 };

    static bool IsSpecialTask(std::string_view strTaskId) { return strTaskId.find("sp_") != std::string_view::npos; }
};

}  // namespace Brimlet
