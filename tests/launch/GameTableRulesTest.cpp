#include "refdata/RefTestSupport.h"

#include "launch/GameTableRules.h"
#include "refdata/loader/BaseRefDataMgr.h"
#include "refdata/tables/achievements/RefAchievement.h"
#include "refdata/tables/missions/RefMission.h"
#include "refdata/tables/shop/RefShop.h"
#include "refdata/tables/shop/RefSpin.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"
#include "refdata/tables/tips/RefTipNew.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace Kiln;

namespace {

// Loads a record table from the scratch assets as the launcher does and
// answers how many rows the game kept.
template <typename V>
size_t LoadKept(const std::string& resource) {
    auto& cache = V::cacheMap();
    cache.clear();
    BaseRefDataMgr::LoadGeneric(cache, "Refdata/" + resource);
    size_t kept = cache.size();
    cache.clear();
    return kept;
}

} // namespace

// The meta tables are held to their rules as the game loads them, not only
// by --check-tables: a breaking row is skipped with its line, the good row
// before it is kept.
TEST(GameTableRules, TheGameSkipsABadMetaRowWithItsLine) {
    GameTableRules::Register();
    struct Case {
        const char* resource;
        std::string columns;
        std::string good;
        std::string bad;
        size_t (*load)(const std::string& resource);
        const char* line; // what the log names for the bad row on file line 4
    };
    const Case cases[] = {
        {"Mission", "MissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\tRewardValue",
         "1\t1\tT_ReachFloor\t3\tx\tDiamond\t5", "2\t1\tDynamicMission\t3\tx\tDiamond\t5",
         LoadKept<RefMission>, "mission.txt:4: MissionType: DynamicMission cannot be used here"},
        {"Achievement", "Index\tFactoryID\tDesc\tFloorID\tCondition\tDifficulty\tProfit", "1\t1\tx\t0\t3\t1\t0.1",
         "2\t1\tx\t0\t3\t0.2\t0.1", LoadKept<RefAchievement>,
         "achievement.txt:4: Condition: Condition x Difficulty truncates to 0; the target must be at least 1"},
        {"TipGift", "Index\tTipGiftType\tIconStr\tDesc", "1\tCash\tgift\tx", "2\tGoldProduct\t../gold\tx",
         LoadKept<RefTipGift>, "tipgift.txt:4: IconStr: name \"../gold\" may only hold letters, digits, '_' and '-'"},
        {"TipGuide", "Index\tTipGuideType\tIconStr\tTitleIconStr\tDesc\tTime", "1\tShop\tshop\tshop_t\tx\t5",
         "2\tShop\tshop\tshop_t\tx\t-5", LoadKept<RefTipGuide>, "tipguide.txt:4: Time: must not be negative"},
        {"TipNew", "Index\tTitle\tIconStr\tDesc", "1\tNews\tnews\tx", "2\t\tnews\tx", LoadKept<RefTipNew>,
         "tipnew.txt:4: Title: must not be empty"},
        {"Shop", "ItemId\tItemType\tParam\tValue\tDesc", "1\tTimeWarp\t10\t3600\tx", "2\tTimeWarp\t-10\t3600\tx",
         LoadKept<RefShop>, "shop.txt:4: Param: must be at least 0"},
        {"Spin", "Index\tRewardType\tValue\tProbability", "1\tDiamond\t5\t1", "2\tDiamond\t5\t0", LoadKept<RefSpin>,
         "spin.txt:4: Probability: must be at least 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        ScratchAssets scratch;
        scratch.Write(std::string("Refdata/") + c.resource + ".txt",
                      "comment\n" + c.columns + "\n" + c.good + "\n" + c.bad + "\n");
        Engine::LogCapture log;
        EXPECT_EQ(c.load(c.resource), 1u);
        EXPECT_TRUE(log.Contains(c.line)) << (log.Lines().empty() ? "no log" : log.Lines().front());
        EXPECT_EQ(BaseRefDataMgr::pendings, 0);
    }
}
