#pragma once

#include "framework/singleton/LogicSingleton.h"
#include "meta/shop/SpinInfo.h"

#include <optional>
#include <vector>

namespace Kiln {

// The reward wheel: its segments in table order, the weighted draw and the
// one turn that may run at a time. The wheel window asks CanSpin before it
// requests the advert, starts the turn when the advert is earned, and
// finishes it when its animation ends.
class SpinMgr : public Tallow::LogicSingleton<SpinMgr> {
public:
    static inline bool IsEnabled = false;

    struct Turn {
        int index = 0;          // the drawn segment's Index
        int segment = 0;        // its position on the wheel
        float turnDegrees = 0;  // added to the wheel's current angle
        float stopAngle = 0;    // the wheel's angle when it stops
    };

    void Init() override;
    void Clear() override {}
    void InitDic();

    // The Index of a segment drawn by weight among all rows.
    int GetSpinIndex() const;
    // The same among the first `segments` rows (those the wheel shows);
    // nothing when they weigh nothing.
    std::optional<int> GetSpinIndex(int segments) const;
    const SpinInfo* GetSpinInfo(int index) const;

    // A turn can start: none is running and the shown segments weigh
    // something.
    bool CanSpin(int segments) const;
    // Draws the prize and starts the turn from the wheel's current angle.
    std::optional<Turn> StartSpin(int segments, float currentAngle);
    // Ends the running turn and pays its prize.
    const SpinInfo* FinishSpin();

    std::vector<SpinInfo> infoList;
    int totalProbability = 0;
    bool IsSpinning = false;
    int mLastIndex = -1;       // Index of the last drawn segment, -1 before any
    float mLastAngle = 0.0f;   // the wheel's angle at the end of the last turn

private:
    int WeightOf(int segments) const;
};

} // namespace Kiln
