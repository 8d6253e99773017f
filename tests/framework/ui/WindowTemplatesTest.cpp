/*
 * Checks the shipped window templates against the classes they name. The first test registers the
 * component types, walks the asset folder and builds each Win_ template through the window
 * manager, counting any line logged on the way as a failure. The second plays the confirm window
 * by clicking its buttons by path. Both depend on the fixture, which points the resource store at
 * the source assets and sets up the interface root.
 */
#include "WindowTestSupport.h"

#include "framework/ui/ConfirmWindow.h"
#include "framework/ui/KyButton.h"
#include "framework/ui/WindowInfo.h"
#include "hud/HudComponents.h"
#include "meta/ads/AdsComponents.h"
#include "meta/achievements/AchievementComponents.h"
#include "meta/missions/MissionComponents.h"
#include "meta/fly/FlyComponents.h"
#include "meta/tips/TipComponents.h"
#include "widgets/WidgetsComponents.h"
#include "meta/messages/MessagesComponents.h"
#include "meta/offline/OfflineComponents.h"
#include "meta/research/ResearchComponents.h"
#include "meta/shop/ShopComponents.h"
#include "meta/settings/SettingsComponents.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

#include <filesystem>

using namespace WindowTest;

class WindowTemplatesTest : public WindowFixture {};

// Every shipped window template loads, carries exactly one WindowInfo and the
// behaviour of the class it is named after, and every control that class
// binds by path is there.
TEST_F(WindowTemplatesTest, EveryWindowTemplateMatchesItsClass) {
    // The game's own windows live in the layers above; their types are
    // registered as the game registers them.
    Kiln::MessagesComponents::Register();
    Kiln::AdsComponents::Register();
    Kiln::MissionComponents::Register();
    Kiln::AchievementComponents::Register();
    Kiln::SettingsComponents::Register();
    Kiln::FlyComponents::Register();
    Kiln::TipComponents::Register();
    Kiln::WidgetsComponents::Register();
    Kiln::HudComponents::Register();
    Kiln::ResearchComponents::Register();
    Kiln::OfflineComponents::Register();
    Kiln::ShopComponents::Register();
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KILN_SOURCE_ASSETS) / "ui")) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("Win_") || entry.path().extension() != ".json") continue;
        // Skips the four characters of "Win_": Win_ConfirmWindow.json gives ConfirmWindow, which
        // has to be the registered class name as well as the window name.
        const std::string name = entry.path().stem().string().substr(4);
        SCOPED_TRACE(file);
        ++checked;
        std::vector<std::string> errors;
        // A failed ASSERT leaves the whole test, so the files after a broken template are not
        // checked in that run.
        ASSERT_TRUE(Engine::ObjectTemplate::Load("Kiln/UI/Win_" + name, &errors)) << ::testing::PrintToString(errors);
        EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << "window class not registered";

        mgr()->RegUIPath("Kiln/UI");
        // Created anew for each template, so that the lines reported below belong to this window;
        // the trace above adds the file name to them.
        Engine::LogCapture log;
        Tallow::BaseWindow* window = mgr()->GetWindow(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->WindowName(), name);
        EXPECT_EQ(window->gameObject()->GetComponents<Tallow::WindowInfo>().size(), 1u);
        for (const std::string& line : log.Lines()) ADD_FAILURE() << line;
    }
    // Without this check, a folder without matching files would let the test pass with nothing
    // examined.
    EXPECT_GT(checked, 0);
}

TEST_F(WindowTemplatesTest, ConfirmWindowAsksAndAnswersThroughItsButtons) {
    mgr()->RegUIPath("Kiln/UI");
    int yes = 0;
    Tallow::ConfirmWindow::Show("Reset floor?", "Prestige <color=#FFCC00>2</color>", [&] { ++yes; });
    auto* w = Tallow::ConfirmWindow::Instance();
    ASSERT_NE(w, nullptr);
    // Shown() gives the text as displayed, without the colour tags that the message was set with.
    EXPECT_EQ(w->txtMessage->Shown(), "Prestige 2");
    EXPECT_TRUE(mgr()->mBlockCtrl());
    Frames(30); // the opening animation
    auto& es = Engine::EventSystem::Instance();
    EXPECT_TRUE(es.ClickPath("Win_ConfirmWindow/Root/BG/Buttons/btnYes").ok);
    EXPECT_EQ(yes, 1);
    // The window counts as closed right after the click, whereas the object's hiding is checked
    // after more frames, because a closing animation keeps it visible.
    EXPECT_FALSE(w->hasOpen);
    Frames(30);
    EXPECT_FALSE(w->gameObject()->activeSelf());

    // No: closes without the answer, and the handlers are gone once closed.
    Tallow::ConfirmWindow::Show("t", "m", [&] { ++yes; });
    Frames(30);
    EXPECT_TRUE(es.ClickPath("Win_ConfirmWindow/Root/BG/Buttons/btnNo").ok);
    // The counter still holds the 1 from the first round, so the No button must not have run the
    // callback.
    EXPECT_EQ(yes, 1);
    // No frame runs between the click and this check, so the handlers have to go during the close
    // call itself and not at some later tick. Left in place, they would pile up with each Show().
    EXPECT_EQ(w->btnYes->onClick().Count(), 0u);
}
