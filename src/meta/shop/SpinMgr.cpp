/*
 * Draws a prize by weight and runs the wheel's single turn. StartSpin picks an Index, finds its
 * position, returns the angles to animate and sets IsSpinning; FinishSpin clears that flag and
 * pays the remembered Index. Init must have filled infoList first, since weights, draws and
 * lookups read it.
 */
#include "meta/shop/SpinMgr.h"

#include "meta/shop/SpinMath.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "refdata/tables/shop/RefSpin.h"

#include <algorithm>

namespace Kiln {

namespace {

// A weight below 1 is a table fault the contract reports; it draws nothing.
int Weight(const SpinInfo& info) { return std::max(0, info.refSpin->Probability); }

} // namespace

void SpinMgr::Init() {
    InitDic();
    IsEnabled = true;
}

void SpinMgr::InitDic() {
    // Emptying first lets the table be loaded again without doubled rows or weight. Pointers from
    // GetSpinInfo point into this vector and do not survive it.
    infoList.clear();
    totalProbability = 0;
    for (const auto& [index, ref] : RefSpin::cacheMap()) {
        infoList.emplace_back(ref.get());
        totalProbability += Weight(infoList.back());
    }
}

int SpinMgr::WeightOf(int segments) const {
    int n = std::min(segments, static_cast<int>(infoList.size()));
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += Weight(infoList[static_cast<size_t>(i)]);
    return sum;
}

int SpinMgr::GetSpinIndex() const { return GetSpinIndex(static_cast<int>(infoList.size())).value_or(-1); }

std::optional<int> SpinMgr::GetSpinIndex(int segments) const {
    int total = WeightOf(segments);
    if (total <= 0) return std::nullopt;
    int r = Engine::Random::Range(1, total + 1);
    int sum = 0;
    int n = std::min(segments, static_cast<int>(infoList.size()));
    // Walks the running sum: weights 10, 0, 30 give 1 to 10 to the first row and 11 to 40 to the
    // third; the zero row cannot be drawn because its sum does not grow.
    for (int i = 0; i < n; ++i) {
        sum += Weight(infoList[static_cast<size_t>(i)]);
        if (r <= sum) return infoList[static_cast<size_t>(i)].refSpin->Index;
    }
    return std::nullopt;
}

const SpinInfo* SpinMgr::GetSpinInfo(int index) const {
    for (const SpinInfo& info : infoList) {
        if (info.refSpin->Index == index) return &info;
    }
    return nullptr;
}

bool SpinMgr::CanSpin(int segments) const { return !IsSpinning && WeightOf(segments) > 0; }

std::optional<SpinMgr::Turn> SpinMgr::StartSpin(int segments, float currentAngle) {
    if (!CanSpin(segments)) return std::nullopt;
    std::optional<int> idx = GetSpinIndex(segments);
    if (!idx) return std::nullopt;
    Engine::Log::Info("Get Spin: {0}", *idx);
    Turn turn;
    turn.index = *idx;
    int n = std::min(segments, static_cast<int>(infoList.size()));
    for (int i = 0; i < n; ++i) {
        if (infoList[static_cast<size_t>(i)].refSpin->Index == *idx) turn.segment = i;
    }
    // n has to be the count the views were laid out with, or the wheel stops off the drawn
    // segment.
    turn.turnDegrees = SpinMath::TurnDegrees(currentAngle, turn.segment, n);
    turn.stopAngle = SpinMath::StopAngle(turn.segment, n);
    IsSpinning = true;
    mLastIndex = turn.index;
    mLastAngle = turn.stopAngle;
    return turn;
}

const SpinInfo* SpinMgr::FinishSpin() {
    if (!IsSpinning) return nullptr;
    // Cleared before paying, so a second call returns null and pays nothing.
    IsSpinning = false;
    const SpinInfo* info = GetSpinInfo(mLastIndex);
    if (info != nullptr) info->GetReward();
    return info;
}

} // namespace Kiln
