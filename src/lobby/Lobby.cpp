// The lobby scene's root.
#include "lobby/Lobby.h"
