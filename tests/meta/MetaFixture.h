#pragma once

#include "economy/EconomyFixture.h"

#include "data/DataMgr.h"
#include "framework/reactive/CoDelegator.h"
#include "framework/send/Send.h"
#include "meta/achievements/AchievementMgr.h"
#include "meta/fly/FlyMgr.h"
#include "meta/missions/MissionMgr.h"
#include "meta/settings/RateMgr.h"
#include "meta/shop/ShopMgr.h"
#include "meta/shop/SpinMgr.h"
#include "meta/tips/TipMgr.h"
#include "platform/Random.h"
#include "refdata/tables/achievements/RefAchievement.h"
#include "refdata/tables/missions/RefMission.h"
#include "refdata/tables/shop/RefShop.h"
#include "refdata/tables/shop/RefSpin.h"
#include "refdata/tables/tips/RefTipGift.h"
#include "refdata/tables/tips/RefTipGuide.h"
#include "refdata/tables/tips/RefTipNew.h"

#include <string>
#include <vector>

namespace MetaTest {

// A table text from a header line and rows, tab separated.
inline std::string Table(const std::string& columns, const std::vector<std::string>& rows) {
    std::string text = "fixture\n" + columns + "\n";
    for (const auto& row : rows) text += row + "\n";
    return text;
}

// The economy fixture plus every meta manager, created in the launcher's
// order before the factory model (so floors observe the achievements).
// Tables default to empty; a test sets the texts it needs before SetUp, or
// calls Reload after changing them.
class MetaFixture : public EconomyTest::EconomyFixture {
protected:
    void SetUp() override {
        Engine::Random::InitState(7);
        EconomyFixture::SetUp();
    }

    void TearDown() override {
        Tallow::CoDelegator::mNextTickCalls.clear();
        Tallow::Send::DestroyInstance();
        for (bool* sw : {&Kiln::TipMgr::IsEnabled, &Kiln::MissionMgr::IsEnabled, &Kiln::AchievementMgr::IsEnabled,
                         &Kiln::ShopMgr::IsEnabled, &Kiln::SpinMgr::IsEnabled, &Kiln::FlyMgr::IsEnabled,
                         &Kiln::RateMgr::IsEnabled})
            *sw = false;
        EconomyFixture::TearDown();
    }

    void BeforeFactoryModel() override {
        EconomyTest::LoadTable<Kiln::RefMission>("mission", mMissionTable);
        EconomyTest::LoadTable<Kiln::RefAchievement>("achievement", mAchievementTable);
        EconomyTest::LoadTable<Kiln::RefTipGift>("tipgift", mTipGiftTable);
        EconomyTest::LoadTable<Kiln::RefTipGuide>("tipguide", mTipGuideTable);
        EconomyTest::LoadTable<Kiln::RefTipNew>("tipnew", mTipNewTable);
        EconomyTest::LoadTable<Kiln::RefShop>("shop", mShopTable);
        EconomyTest::LoadTable<Kiln::RefSpin>("spin", mSpinTable);
        // A previous run's pending slot fill belongs to a process that is gone.
        Tallow::CoDelegator::mNextTickCalls.clear();
        Kiln::RateMgr::Create();
        Kiln::TipMgr::Create();
        Kiln::MissionMgr* missions = Kiln::MissionMgr::Create();
        missions->mRandomTypeList = mRandomTypes;
        Kiln::AchievementMgr::Create();
        Kiln::ShopMgr::Create();
        Kiln::SpinMgr::Create();
        Kiln::FlyMgr::Create();
    }

    // The mission slots are filled one frame after the manager starts.
    void NextTick() {
        auto calls = std::move(Tallow::CoDelegator::mNextTickCalls);
        Tallow::CoDelegator::mNextTickCalls.clear();
        for (auto& call : calls) call();
    }

    // One frame in the launcher's order for the ticked managers.
    void Tick(float dt) {
        Frame(dt);
        Kiln::DataMgr::Instance()->LogicUpdate();
        Kiln::TipMgr::Instance()->LogicUpdate();
        Kiln::FlyMgr::Instance()->LogicUpdate();
    }
    void TickFor(float seconds, float dt = 0.5f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Tick(dt);
    }

    // Unlocks the first floor so the factory has a base income.
    double StartIncome() {
        Floor(1, 1).OnSuccessUnlocked();
        return Kiln::FactoryMgr::Instance()->IncomeBasePerSec();
    }

    Kiln::MissionMgr& Missions() { return *Kiln::MissionMgr::Instance(); }
    Kiln::AchievementMgr& Achievements() { return *Kiln::AchievementMgr::Instance(); }
    Kiln::TipMgr& Tips() { return *Kiln::TipMgr::Instance(); }
    Kiln::FlyMgr& Fly() { return *Kiln::FlyMgr::Instance(); }
    Kiln::SpinMgr& Wheel() { return *Kiln::SpinMgr::Instance(); }

    std::vector<Kiln::MissionType> mRandomTypes{Kiln::MissionType::C_Earn, Kiln::MissionType::C_Spend,
                                                Kiln::MissionType::C_PlayTime, Kiln::MissionType::C_AdClickCount};
    std::string mMissionTable = Table("MissionId\tIsActive\tMissionType\tCondition\tDesc\tRewardType\tRewardValue", {});
    std::string mAchievementTable = Table("Index\tFactoryID\tDesc\tFloorID\tCondition\tDifficulty\tProfit", {});
    std::string mTipGiftTable = Table("Index\tTipGiftType\tIconStr\tDesc", {"1\tCash\tgift\tCash!", "2\tGoldProduct\tgold\tGold!"});
    std::string mTipGuideTable = Table("Index\tTipGuideType\tIconStr\tTitleIconStr\tDesc\tTime", {});
    std::string mTipNewTable = Table("Index\tTitle\tIconStr\tDesc", {});
    std::string mShopTable = Table("ItemId\tItemType\tParam\tValue\tDesc", {});
    std::string mSpinTable = Table("Index\tRewardType\tValue\tProbability", {});
};

} // namespace MetaTest
