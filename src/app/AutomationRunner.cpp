#include "app/AutomationRunner.h"

#include "app/AutomationDriver.h"
#include "app/GameControl.h"
#include "app/Options.h"
#include "app/GameSession.h"

#include <fstream>
#include <iostream>

namespace Kiln::App {

namespace {

// The start sequence takes a few frames; bounded in case it never ends.
constexpr int kMaxStartFrames = 600;

} // namespace

bool WantsAutomation(const Options& options) { return !options.script.empty() || options.control; }

int RunAutomation(GameControl& game, const Options& options) {
    std::ifstream file;
    if (!options.control) {
        file.open(options.script);
        if (!file) {
            std::cerr << "kiln: cannot read the script " << options.script << "\n";
            return 2;
        }
    }
    // Commands speak to a running game.
    for (int i = 0; i < kMaxStartFrames && !GameSession::Started() && !game.QuitRequested(); ++i) game.StepFrame();
    AutomationDriver driver(game);
    const int errors = options.control ? driver.Run(std::cin, std::cout) : driver.Run(file, std::cout);
    // A script with failed lines still ran to its end; say so in the exit
    // code so that scenario runs notice.
    return errors > 0 ? 1 : 0;
}

} // namespace Kiln::App
