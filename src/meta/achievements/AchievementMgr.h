#pragma once

#include "framework/reactive/Subject.h"
#include "framework/singleton/LogicSingleton.h"
#include "meta/achievements/AchievementData.h"

#include <map>
#include <memory>
#include <vector>

namespace Tallow {
class LGEventAddProduct;
class LGEventEarnCoin;
} // namespace Tallow

namespace Kiln {

// Every factory's achievements, counted from new products and check-point
// passes. A claimed achievement's profit share enters that factory's floor
// prices: the manager answers the economy's achievement hooks, and every
// floor price observes mSubject.
class AchievementMgr : public Tallow::LogicSingleton<AchievementMgr> {
public:
    static inline bool IsEnabled = false;

    // Builds the lists, listens, and binds the economy's achievement hooks:
    // floors built afterwards observe mSubject and price in GetProfit.
    void Init() override;
    void Clear() override {}
    void InitDic();

    float GetProfit(int facID) const;
    // The factory's list itself; an empty one for a factory without any.
    std::vector<std::unique_ptr<AchievementData>>& GetDataList(int facID);
    int GetCanCompleteCount(int facID) const;
    // The achievement with that Index, in any factory.
    AchievementData* DataOfID(int achievementID) const;

    std::map<int, std::vector<std::unique_ptr<AchievementData>>> mInfoDic;
    Tallow::Subject mSubject;

private:
    void OnAddProduct(const Tallow::LGEventAddProduct& e);
    void OnEarnCoin(const Tallow::LGEventEarnCoin& e);
    void CountFloor(int facID, int floorID);

    std::vector<std::unique_ptr<AchievementData>> mEmpty;
};

} // namespace Kiln
