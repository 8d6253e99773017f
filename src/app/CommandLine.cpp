/*
 * Parses the arguments into Options and takes the first branch that applies, so the order of the
 * tests decides which request wins: a parse error, then help, version, the table check, the save
 * commands, and last the game itself, windowed or headless. Wrong usage returns 2, a headless
 * session that fails to start returns 1. The headless path builds its GameSession here, while the
 * windowed runner is handed only the options.
 */
#include "app/CommandLine.h"

#include "app/AssetRoots.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "launch/GameTableRules.h"
#include "platform/store/SaveCommands.h"
#include "refdata/contract/CheckTables.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Kiln::App {

int Run(int argc, char** argv, WindowedRunner windowed) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options = ParseOptions(args);
    if (!options.error.empty()) {
        std::fprintf(stderr, "kiln: %s\n%s", options.error.c_str(), Usage());
        return 2;
    }
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("kiln %s\n", KILN_VERSION);
        return 0;
    }
    if (options.checkTables) {
        // The shipped tables unless a modder names a folder of their own.
        std::string dir = options.checkTablesDir.empty() ? AssetRoots::Shipped().string() : options.checkTablesDir;
        Kiln::GameTableRules::Register();
        return Kiln::RunCheckTables(dir);
    }
    if (!options.exportSave.empty()) return Engine::SaveCommands::Export(options.dataDir, options.exportSave);
    if (!options.importSave.empty()) return Engine::SaveCommands::Import(options.dataDir, options.importSave);
    if (options.restoreBackup) return Engine::SaveCommands::RestoreBackup(options.dataDir, options.restoreNumber);
    if (!options.headless) {
        if (!windowed) {
            std::fprintf(stderr, "kiln: this build has no window; run with --headless (see --help)\n");
            return 2;
        }
        return windowed(options);
    }
    if (!options.screenshot.empty()) {
        std::fprintf(stderr, "kiln: --screenshot needs a window (run without --headless, or with "
                             "SDL_VIDEODRIVER=offscreen where there is no display)\n");
        return 2;
    }
    // Installed before Start, so a signal during the start only sets a flag; RunHeadless then sees
    // it through QuitRequested and still ends in Quit, which saves.
    GameSession::InstallSignalHandlers();
    GameSession session;
    std::string error;
    if (!session.Start(options, error)) {
        std::fprintf(stderr, "kiln: %s\n", error.c_str());
        return 1;
    }
    return session.RunHeadless(options);
}

} // namespace Kiln::App
