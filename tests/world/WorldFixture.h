#pragma once

#include "app/AutomationDriver.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "economy/factory/FactoryDataMgr.h"
#include "economy/factory/FactoryInfo.h"
#include "economy/floor/FloorInfo.h"
#include "world/factory/Factory.h"
#include "world/floor/Floor.h"
#include "world/view/GameViewMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace KilnTest {

// The whole headless game in this process on a fresh save, driven by the
// automation language, with the world view at hand.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        mDir = std::filesystem::temp_directory_path() /
               ("kiln-world-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mDir);
        Kiln::App::Options options;
        options.headless = true;
        options.control = true;
        options.dataDir = mDir.string();
        mSession = std::make_unique<Kiln::App::GameSession>();
        std::string error;
        ASSERT_TRUE(mSession->Start(options, error)) << error;
        for (int i = 0; i < 600 && !Kiln::App::GameSession::Started(); ++i) mSession->Frame(1.0f / 60.0f);
        ASSERT_TRUE(Kiln::App::GameSession::Started());
        mDriver = std::make_unique<Kiln::App::AutomationDriver>(*mSession);
    }
    void TearDown() override {
        mDriver.reset();
        if (mSession) mSession->Quit();
        mSession.reset();
        std::filesystem::remove_all(mDir);
    }

    // One automation line; the reply without its "ok " (or the whole error).
    std::string Run(const std::string& line) {
        std::string reply = mDriver->Execute(line);
        return reply.rfind("ok ", 0) == 0 ? reply.substr(3) : reply == "ok" ? std::string() : reply;
    }
    void Frames(int n) { mSession->RunFrames(n); }
    void Seconds(double s) { mSession->RunSeconds(s); }

    // Unlocks floors 1..top of the current factory, paying with earnings of
    // the floor below and letting the unlock timers run out on the clock.
    void UnlockUpTo(int top) {
        ASSERT_EQ(Run("unlock 1"), "true");
        for (int f = 1; f < top; ++f) {
            Run("earn " + std::to_string(f) + " 20000");
            Run("collect");
            ASSERT_EQ(Run("unlock " + std::to_string(f + 1)), "true") << "floor " << f + 1;
            Run("clock +3600");
            Frames(2);
        }
    }

    Factory* View() { return GameViewMgr::Instance()->mCurFacView; }
    Kiln::FactoryInfo* Model() { return Kiln::FactoryDataMgr::Instance()->CurFactoryInfo(); }

    std::filesystem::path mDir;
    std::unique_ptr<Kiln::App::GameSession> mSession;
    std::unique_ptr<Kiln::App::AutomationDriver> mDriver;
};

} // namespace KilnTest
