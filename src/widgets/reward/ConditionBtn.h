#pragma once

#include "widgets/reward/FreeBtn.h"

namespace Kiln {

// Shows a reward rather than a price, and offers the advert path on any
// failed condition, not only on missing coins.
class ConditionBtn final : public FreeBtn {
public:
    Engine::Text* txtReward = nullptr;

    void RefreshAD(const CheckResult& checkResult, double reward, bool forceDisableAD, CommonAdType adType) override;
    using FreeBtn::RefreshAD;

protected:
    bool WantsAD() const override { return !mCheckResult.mSuccess; }
};

} // namespace Kiln
