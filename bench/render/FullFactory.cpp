#include "FullFactory.h"

#include "app/GameSession.h"
#include "app/Options.h"
#include "backend/game/GameWindow.h"
#include "economy/coin/CoinMgr.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "framework/ui/WindowMgr.h"
#include "platform/automation/CommandRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace KilnBench {

namespace {

// What the launch opens for the main screen: the balance bar, the main
// window with its buttons, and the layer the coin flights are drawn in.
constexpr std::array<std::string_view, 3> kMainScreen = {"CoinWindow", "MainWindow", "FlyWrapperWindow"};

} // namespace

void FullFactory::Frame(Engine::GameWindow& window, Kiln::App::GameSession& session) {
    window.PumpEvents();
    session.Frame(kFrameSecs);
}

std::unique_ptr<Kiln::App::GameSession> FullFactory::Start(Engine::GameWindow& window,
                                                           const std::filesystem::path& dir, std::string& error) {
    std::filesystem::remove_all(dir);
    Kiln::App::Options game;
    game.headless = true;
    game.dataDir = dir.string();
    auto session = std::make_unique<Kiln::App::GameSession>();
    if (!session->Start(game, error)) return nullptr;
    for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) Frame(window, *session);
    Kiln::FactoryInfo* factory = Kiln::FactoryDataMgr::Instance()->CurFactoryInfo();
    Kiln::CoinMgr::Instance()->AddCoin(1e30);
    auto& commands = Engine::CommandRegistry::Instance();
    for (int floor = 1; floor <= 10; ++floor) {
        commands.Execute(fmt::format("unlock {}", floor));
        if (Kiln::FloorInfo* info = factory ? factory->FloorInfoOfID(floor) : nullptr) {
            info->OnSuccessSkipUnlockTime();
            for (int level = 0; level < 24; ++level) info->OnSuccessUpgrade();
        }
        Frame(window, *session);
    }
    return session;
}

void FullFactory::Settle(Engine::GameWindow& window, Kiln::App::GameSession& session) {
    for (int i = 0; i < 1800; ++i) Frame(window, session);
}

void FullFactory::ToMainScreen(Engine::GameWindow& window, Kiln::App::GameSession& session) {
    auto* windows = Tallow::WindowMgr::Instance();
    auto others = [&] {
        std::vector<std::string> open;
        for (const std::string& name : windows->mOpenWinNames)
            if (std::find(kMainScreen.begin(), kMainScreen.end(), name) == kMainScreen.end()) open.push_back(name);
        return open;
    };
    // A closed window may open the next one queued behind it, and play
    // goes on between (ten seconds a round): the closes bring interstitial
    // adverts, the time the coin-gift offer.
    for (int round = 0; round < 5; ++round) {
        for (const std::string& name : others()) windows->CloseWindow(name);
        for (int i = 0; i < (round < 4 ? 540 : 60); ++i) Frame(window, session);
    }
}

} // namespace KilnBench
