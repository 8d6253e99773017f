/*
 * Checks that balance changes are announced at once while the refresh event is held back by a
 * timer. Both recorders listen from before the first change, so their counts cover the whole test.
 */
#include "economy/EconomyFixture.h"

#include "framework/events/game/LGCoinChange.h"
#include "framework/events/game/LGCoinOptChange.h"
#include "framework/events/game/LGEventAutoCollectTrigger.h"
#include "framework/send/Send.h"
#include "framework/util/Util.h"
#include "platform/Log.h"

#include <any>
#include <limits>
#include <stdexcept>

#include "support/EventRecorder.h"

using namespace EconomyTest;

template <typename T>
using Counter = KilnTest::EventRecorder<T>;

class Coins : public EconomyFixture {};

TEST_F(Coins, ChangesAtOnceAndThrottledRefresh) {
    Counter<Tallow::LGCoinChange> changes;
    Counter<Tallow::LGCoinOptChange> refreshes;
    Kiln::CoinMgr& coins = *Kiln::CoinMgr::Instance();
    coins.mCoinBean()->ForceSetCoin(40);
    EXPECT_EQ(changes.last.mChangeVal, -60.0);
    coins.mCoinBean()->ForceSetCoin(100);
    EXPECT_EQ(changes.last.mOldVal, 40.0);
    EXPECT_EQ(changes.last.mChangeVal, 60.0);
    coins.AddCoin(5);
    coins.AddCoin(-15);
    EXPECT_EQ(changes.count, 4);
    EXPECT_EQ(changes.last.mNewVal, 90.0);
    EXPECT_EQ(changes.last.mChangeVal, -15.0);
    // Three frames of 0.05 s; the four changes so far are waiting for one refresh.
    Run(0.15f, 0.05f); // not past the 0.2 s period yet
    EXPECT_EQ(refreshes.count, 0);
    Frame(0.1f);
    EXPECT_EQ(refreshes.count, 1);
    // A full second spans several periods, so a timer that fired without a change would raise the
    // count.
    Run(1.0f, 0.05f); // no change since: no refresh
    EXPECT_EQ(refreshes.count, 1);
    coins.AddCoin(std::numeric_limits<double>::quiet_NaN());
    // Still four, so listeners never see the rejected NaN.
    EXPECT_EQ(changes.count, 4);
    EXPECT_EQ(coins.mCoin(), 90.0);
}
