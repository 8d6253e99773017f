#include "backend/ui/RunBatcher.h"

namespace Engine {

bool RunBatcher::MayOverlap(const Run& a, const Run& b) {
    constexpr float kMarginPx = 1.0f;
    return a.min.x < b.max.x + kMarginPx && b.min.x < a.max.x + kMarginPx && a.min.y < b.max.y + kMarginPx &&
           b.min.y < a.max.y + kMarginPx;
}

void RunBatcher::Build(const std::vector<Run>& runs) {
    mBatches.clear();
    for (uint32_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        if (!mBatches.empty() && mBatches[mBatches.size() - 1].solid == run.solid) {
            mBatches[mBatches.size() - 1].runs.push_back(i);
            continue;
        }
        // The batch before the last is of this run's kind; joining it moves
        // the run ahead of everything in the last batch.
        if (mBatches.size() >= 2) {
            const Batch& jumped = mBatches[mBatches.size() - 1];
            bool clear = jumped.runs.size() <= kMaxOverlapChecks;
            for (size_t j = 0; clear && j < jumped.runs.size(); ++j) clear = !MayOverlap(run, runs[jumped.runs[j]]);
            if (clear) {
                mBatches[mBatches.size() - 2].runs.push_back(i);
                continue;
            }
        }
        mBatches.push_back({run.solid, {i}});
    }
}

} // namespace Engine
