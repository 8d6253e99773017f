#pragma once

#include "framework/reactive/CountDown.h"
#include "framework/singleton/LogicSingleton.h"
#include "meta/tips/TipInfo.h"
#include "refdata/tables/tips/TipGuideType.h"

#include <map>
#include <memory>
#include <vector>

namespace Kiln {

class RefTipGuide;

// Decides when a cash gift, a gold product, a guide or a news card is
// offered, keeps the pending ones and announces each new one on the
// broadcast channel (ShowTip, the tip as the only payload element). A tip
// stays pending until its window releases it. Nothing is stored.
class TipMgr : public Tallow::LogicSingleton<TipMgr> {
public:
    static inline bool IsEnabled = false;

    void Init() override;
    void Clear() override {}
    // Once per frame, from the launcher.
    void LogicUpdate() override;

    void RandomGift();
    void RandomGold();
    void RandomGuide();
    void RandomNews();

    void ReleaseTipInfo(const TipInfo* info);
    TipInfo* TipInfoOfID(int tipID) const;
    void UseGuide(const RefTipGuide& record);

    // More than one pending gift (cash or gold), more than one guide, any news.
    bool mIsGiftFull() const { return CountOf(TipType::Gift) > 1; }
    bool mIsGuideFull() const { return CountOf(TipType::Guide) > 1; }
    bool mIsNewsFull() const { return CountOf(TipType::News) >= 1; }
    bool CanShowNews() const { return CountOf(TipType::Guide) == 0 && CountOf(TipType::Gift) == 0; }
    // Coins of a gift, drawn anew at every read: base income x U[min, max]
    // seconds x (1 + the research bonus for gifts).
    double mGiftReward() const;
    bool CanGuideShow(const RefTipGuide& record) const;

    std::vector<std::unique_ptr<TipInfo>> mShowInfos;
    float baseGiftTime = 120.0f;
    float baseGoldTime = 180.0f;
    bool firstGift = true;
    std::unique_ptr<Tallow::CountDown> mGiftCountDown;
    std::unique_ptr<Tallow::CountDown> mGoldCountDown;
    float randomGuideTime = 120.0f;
    std::unique_ptr<Tallow::CountDown> mGuideCountDown;
    // Game seconds at which a guide of each type was last offered.
    std::map<TipGuideType, float> mGuideShowTimes;
    float spawnTime = 180.0f;
    std::unique_ptr<Tallow::CountDown> mNewsCD;

private:
    int CountOf(TipType type) const;
    void Show(std::unique_ptr<TipInfo> info);
};

} // namespace Kiln
