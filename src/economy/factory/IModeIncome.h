#pragma once

namespace Kiln {

// The income level that every reward size is scaled by.
class IModeIncome {
public:
    virtual ~IModeIncome() = default;
    virtual double IncomeBasePerSec() = 0;
};

} // namespace Kiln
