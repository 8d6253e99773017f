#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kiln::App {

// What the command line asked for. Parsing never exits; the caller prints
// `error` and the usage when it is set.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool control = false;
    std::optional<double> seconds;
    double dt = 1.0 / 60.0;
    std::string dataDir;
    std::string script;
    double clockOffset = 0.0;
    std::string screenshot;
    int frames = 0;
    // The window's size in points; 0 lets the game choose (the portrait
    // default, grown on a dense display).
    int windowWidth = 0;
    int windowHeight = 0;
    std::string exportSave;
    std::string importSave;
    bool restoreBackup = false;
    std::optional<int> restoreNumber;
    bool checkTables = false;
    std::string checkTablesDir;
    std::string error;
};

Options ParseOptions(const std::vector<std::string>& args);
const char* Usage();

} // namespace Kiln::App
