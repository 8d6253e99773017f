/*
 * Checks how solid and textured boxes are grouped into batches without changing which one covers
 * which. Each case hands its runs to Build, and Describe turns Batches() into one line of text to
 * compare. A batch holds indices into the list given to Build, so the expected text reads as run
 * numbers.
 */
#include "backend/ui/RunBatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

using Piece = RunBatcher::Run;

Piece Solid(float x0, float y0, float x1, float y1) { return {true, {x0, y0}, {x1, y1}}; }
Piece Textured(float x0, float y0, float x1, float y1) { return {false, {x0, y0}, {x1, y1}}; }

// "S0 1 2 | T3 4" style: each batch's kind and its runs in drawing order.
std::string Describe(const RunBatcher& batcher) {
    std::string out;
    for (const RunBatcher::Batch& batch : batcher.Batches()) {
        if (!out.empty()) out += " | ";
        out += batch.solid ? "S" : "T";
        for (size_t i = 0; i < batch.runs.size(); ++i) out += (i ? " " : "") + std::to_string(batch.runs[i]);
    }
    return out;
}

TEST(RunBatcherTest, BatchesAsFarAsOverlapsAllow) {
    struct Case {
        const char* what;
        std::vector<Piece> runs;
        const char* batches;
    };
    // In the third case run 3 clears run 2 and so joins T1. In the fourth the gap from 80 to 80.5
    // is under a pixel, which keeps run 2 out of S0.
    const Case cases[] = {
        {"buttons with their labels: one draw each kind",
         {Solid(0, 0, 100, 50), Textured(10, 10, 90, 40), Solid(0, 60, 100, 110), Textured(10, 70, 90, 100),
          Solid(0, 120, 100, 170), Textured(10, 130, 90, 160)},
         "S0 2 4 | T1 3 5"},
        {"a panel drawn over a label stays over it",
         {Solid(0, 0, 100, 50), Textured(10, 10, 90, 40), Solid(20, 20, 200, 200)},
         "S0 | T1 | S2"},
        {"a run moves ahead of the last batch only",
         {Solid(0, 0, 100, 50), Textured(10, 10, 90, 40), Solid(20, 20, 200, 200), Textured(300, 300, 320, 320)},
         "S0 | T1 3 | S2"},
        {"boxes within a pixel of each other may share a pixel",
         {Solid(0, 0, 100, 50), Textured(0, 60, 100, 80), Solid(0, 80.5f, 100, 90)},
         "S0 | T1 | S2"},
        {"runs of one kind in a row are one batch",
         {Textured(0, 0, 10, 10), Textured(0, 0, 10, 10), Solid(0, 0, 10, 10)},
         "T0 1 | S2"},
    };
    RunBatcher batcher;
    // One batcher serves every case, so each Build must replace the batches of the one before.
    for (const Case& c : cases) {
        batcher.Build(c.runs);
        EXPECT_EQ(Describe(batcher), c.batches) << c.what;
    }
    batcher.Build({});
    EXPECT_TRUE(batcher.Batches().empty());
}

TEST(RunBatcherTest, StopsCheckingPastItsLimit) {
    std::vector<Piece> runs{Solid(0, 0, 10, 10)};
    // The <= gives one textured run more than the limit, all in one batch between the two solids.
    for (size_t i = 0; i <= RunBatcher::kMaxOverlapChecks; ++i) {
        const float x = 20.0f * static_cast<float>(i + 1);
        runs.push_back(Textured(x, 0, x + 10, 10));
    }
    runs.push_back(Solid(0, 100, 10, 110)); // touches none of them
    RunBatcher batcher;
    batcher.Build(runs);
    // Without a limit the last run would join run 0 in the first batch; a third batch shows that
    // the search gave up.
    ASSERT_EQ(batcher.Batches().size(), 3u);
    EXPECT_EQ(batcher.Batches()[2].runs, std::vector<uint32_t>{static_cast<uint32_t>(runs.size() - 1)});
}

} // namespace
} // namespace Engine
