#include "economy/upgrade/UpgradeMath.h"

#include "framework/util/Util.h"

#include <charconv>
#include <cmath>

namespace Kiln {

namespace {

// v * 100 rounded half away from zero, then "%".
std::string PercentText(float v) {
    auto whole = static_cast<long long>(std::round(static_cast<double>(v) * 100.0));
    return std::to_string(whole) + "%";
}

// Shortest text that reads back as the same float: 1.5, 2, 0.25.
std::string FloatText(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

} // namespace

double UpgradeMath::EpicCost(float grindRate, int level, int baseCost) {
    float cost = grindRate * static_cast<float>(level) + static_cast<float>(baseCost);
    return static_cast<double>(cost);
}

double UpgradeMath::CommonCost(float grindRate, int level, int baseCost, int curFacID, float researchCostProfit) {
    float x = 2.0f * (grindRate * (static_cast<float>(level + 1) * 0.43f));
    // A table with absurd rates must not overflow the integer cast: such a
    // level simply costs more than any balance.
    if (!(x < 2147483647.0f)) return HUGE_VAL;
    auto k = static_cast<int32_t>(x);
    float f = std::fmod(x, 1.0f);
    return std::pow(10.0, k) * (std::pow(10.0, 10 * curFacID - 10) * baseCost) * (1.0 + static_cast<double>(f)) *
           (1.0 - static_cast<double>(researchCostProfit));
}

std::string UpgradeMath::ProfitStr(ProfitType type, float profitPerLevel, int lv) {
    float v = profitPerLevel * static_cast<float>(lv);
    switch (type) {
    case ProfitType::ConveyorSpeed:
    case ProfitType::ProductPrice:
    case ProfitType::Revenue:
    case ProfitType::GoldProduct:
    case ProfitType::FreeCash: return "+" + PercentText(v);
    case ProfitType::AutoCollectTime:
    // The unit is a term: "+1.5 min" reads "+1.5 分钟" in Chinese.
    case ProfitType::BoostTime: return Tallow::Util::Format(Tallow::Util::Translate("+{0} min"), FloatText(v));
    case ProfitType::ResearchCost: return "-" + PercentText(v);
    }
    return {};
}

} // namespace Kiln
