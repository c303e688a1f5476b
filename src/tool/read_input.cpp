#include "read_input.h"

#include "storage/settings_file.h"

ToolRead readToolInput(const std::string& path, GameState& gs) {
    ToolRead result;
    const StorageResult read = readSettingsFile(path, gs);
    result.ok = read.ok;
    if (!read.ok) {
        result.reason = read.text;
    }
    repairGameState(gs);
    return result;
}
