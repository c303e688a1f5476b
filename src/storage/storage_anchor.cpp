#include "model/game_state.h"
