#include "backend/game/GameWindow.h"
#include "GameWindowStage.h"
#include "data/DataMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/fly/FlyRewardWindow.h"
#include "meta/tips/TipGiftWindow.h"
#include "meta/tips/TipGoldItemWindow.h"
#include "meta/tips/TipGuideWindow.h"
#include "meta/tips/TipMgr.h"
#include "meta/tips/TipNewsWindow.h"
#include "platform/automation/CommandRegistry.h"
#include "StagedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// One window of the flying rewards or the tips over a fresh game with its
// first floor open, in one language. The game is seeded and stepped by a
// fixed time, so the random draws (an offer's coins, which guide comes) are
// the same on every run.
struct WindowCase {
    std::string name;
    std::string language;
    std::function<void()> open;
    float settleSecs; // past the opening animation, or the gift's delay
};

// gtest names a failing case by this rather than by the struct's bytes.
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

void Line(const std::string& line) {
    const auto reply = Engine::CommandRegistry::Instance().Execute(line);
    ASSERT_TRUE(reply && reply->ok) << line << ": " << (reply ? reply->text : "no reply");
}

Kiln::TipInfo* LastTip() {
    auto& tips = Kiln::TipMgr::Instance()->mShowInfos;
    return tips.empty() ? nullptr : tips.back().get();
}

void OpenFlying() {
    // Free cash flying in, a declined boost on the side and a pending gift.
    Kiln::DataMgr::Instance()->FlyRewardTypes = {Kiln::FlyRewardType::Coin};
    Kiln::FlyMgr::Instance()->OpenFly();
    Kiln::FlyMgr::Instance()->OpenFlyBtn(Kiln::FlyRewardType::Boost);
    Kiln::TipMgr::Instance()->RandomGift();
}

void OpenTip(void (Kiln::TipMgr::*roll)(), void (*show)(const Kiln::TipInfo&)) {
    (Kiln::TipMgr::Instance()->*roll)();
    Kiln::TipInfo* tip = LastTip();
    ASSERT_NE(tip, nullptr);
    show(*tip);
}

std::vector<WindowCase> Cases() {
    std::vector<WindowCase> cases;
    for (const std::string language : {"English", "Chinese"}) {
        const std::string code = language == "English" ? "en" : "zh";
        cases.push_back({"fly_wrapper_" + code, language, OpenFlying, 2.5f});
        cases.push_back({"fly_reward_" + code, language, [] { Kiln::FlyRewardWindow::Show(Kiln::FlyRewardType::Coin); },
                         0.6f});
        cases.push_back({"fly_reward_boost_" + code, language,
                         [] { Kiln::FlyRewardWindow::Show(Kiln::FlyRewardType::Boost); }, 0.6f});
        cases.push_back({"tip_gift_" + code, language,
                         [] { OpenTip(&Kiln::TipMgr::RandomGift, Kiln::TipGiftWindow::Show); }, 2.3f});
        cases.push_back({"tip_gold_" + code, language,
                         [] { OpenTip(&Kiln::TipMgr::RandomGold, Kiln::TipGoldItemWindow::Show); }, 1.0f});
        cases.push_back({"tip_guide_" + code, language,
                         [] { OpenTip(&Kiln::TipMgr::RandomGuide, Kiln::TipGuideWindow::Show); }, 0.6f});
        cases.push_back({"tip_news_" + code, language,
                         [] { OpenTip(&Kiln::TipMgr::RandomNews, Kiln::TipNewsWindow::Show); }, 0.6f});
    }
    return cases;
}

class FlyTipsScreenshotTest : public KilnTest::GameWindowStage<::testing::TestWithParam<WindowCase>> {};

TEST_P(FlyTipsScreenshotTest, WindowMatchesTheReference) {
    const WindowCase& c = GetParam();
    KilnTest::StagedGame game(*sWindow, c.name);
    std::string error;
    ASSERT_TRUE(game.Start(error)) << error;
    Line("noad forever");
    Line("unlock 1");
    Line("language " + c.language);
    game.Session().RunSeconds(4.0);
    c.open();
    game.Settle(static_cast<int>(c.settleSecs * 60.0f));
    EXPECT_TRUE(game.DrawMatchesReference());
}

INSTANTIATE_TEST_SUITE_P(FlyAndTipWindows, FlyTipsScreenshotTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

} // namespace
