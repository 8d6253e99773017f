#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {
class GameWindow;
}
namespace Kiln::App {
class GameSession;
}

namespace KilnBench {

// The full factory the frame benchmarks draw: the real game, headless in its
// logic but ticked with a window's events, its first factory with all ten
// floors unlocked and levelled to the top.
class FullFactory {
public:
    static constexpr float kFrameSecs = 1.0f / 60.0f;

    // One frame as the windowed game runs it: the window's events, then the
    // session's tick.
    static void Frame(Engine::GameWindow& window, Kiln::App::GameSession& session);
    // Starts a game keeping its data in dir (emptied first), waits for it
    // to be ready and fills its first factory. Null, with the reason in
    // error, when the game does not start.
    static std::unique_ptr<Kiln::App::GameSession> Start(Engine::GameWindow& window, const std::filesystem::path& dir,
                                                         std::string& error);
    // Half a minute of play: products spread over their paths, coins and
    // earn texts in flight, coins piled at the car.
    static void Settle(Engine::GameWindow& window, Kiln::App::GameSession& session);
    // Closes every window the play brought up (the new product's reveal,
    // the rate prompt, an advert), as a player would, leaving the main
    // screen's whole interface over the factory.
    static void ToMainScreen(Engine::GameWindow& window, Kiln::App::GameSession& session);
};

} // namespace KilnBench
