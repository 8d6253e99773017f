#pragma once

#include <optional>
#include <string>

namespace Engine {

// The save operations of the command line, each on the save of a data
// directory (an explicit one, else the default) that no game is using.
// Each returns the exit code: 0 done, 1 refused or failed (the reason on
// stderr, the save untouched).
class SaveCommands {
public:
    // kiln --export-save FILE
    static int Export(const std::string& dataDir, const std::string& file);
    // kiln --import-save FILE: the current save is backed up, then replaced
    // in one transaction, only when the whole file is valid.
    static int Import(const std::string& dataDir, const std::string& file);
    // kiln --restore-backup [N]: lists the backups (1 = newest), or restores
    // backup N after backing up the current save.
    static int RestoreBackup(const std::string& dataDir, std::optional<int> number);
};

} // namespace Engine
