#pragma once
// The state as JSON for corvane-tool show: one object keyed by the settings file's field names,
// numbers as the settings file writes them.

#include "model/game_state.h"

#include <nlohmann/json.hpp>

nlohmann::ordered_json stateToJson(const GameState& gs);
