/*
 * Checks lazily computed, cached values that recompute when something they observe reports a
 * change. After binding, a read, a Subject's Notify, an Event's Invoke or a write to an observed
 * value can run the expression, and a recomputed value notifies its own observers in turn.
 * Counters raised inside the expressions reveal how often each one ran. Subscriptions are tracked
 * from both ends, so either side may be destroyed first.
 */
#include "framework/core/Event.h"
#include "framework/reactive/StateVal.h"
#include "framework/reactive/Subject.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Tallow::StateVal;
using Tallow::Subject;

TEST(StateValTest, FirstReadComputesOnceAndCallsOnInitedOnce) {
    int computes = 0, inits = 0;
    StateVal<double> price;
    price.BindExpr([&] { return ++computes * 1.5; }).BindInted([&] { ++inits; });
    EXPECT_EQ(computes, 0); // lazy
    EXPECT_DOUBLE_EQ(price.Val(), 1.5);
    EXPECT_DOUBLE_EQ(price.Val(), 1.5);
    EXPECT_EQ(computes, 1);
    EXPECT_EQ(inits, 1);
}

TEST(StateValTest, SubjectNotifyRecomputesThroughAChainOfDerivedValues) {
    int level = 1;
    Subject levelChanged;
    StateVal<int> unitPrice;
    unitPrice.BindExpr([&] { return level * 10; }).Observe(levelChanged);
    StateVal<int> income;
    income.BindExpr([&] { return unitPrice.Val() * 2; }).Observe(unitPrice);
    // Reading the downstream value first makes the upstream's first
    // computation notify it while it is still computing.
    EXPECT_EQ(income.Val(), 20);

    level = 3;
    EXPECT_EQ(income.Val(), 20); // nothing reported a change yet
    // Travels down the chain: unitPrice recomputes to 3 * 10 = 30 and notifies income, which
    // recomputes to 30 * 2 = 60.
    levelChanged.Notify();
    EXPECT_EQ(unitPrice.Val(), 30);
    EXPECT_EQ(income.Val(), 60);

    // A write notifies observers even when the value is unchanged.
    int incomeComputes = 0;
    StateVal<int> counted;
    counted.BindExpr([&] { return ++incomeComputes; }).Observe(unitPrice);
    counted.Val();
    unitPrice.Val(30);
    EXPECT_EQ(incomeComputes, 2);
}

TEST(StateValTest, RegisteredTwiceRecomputesTwicePerNotification) {
    int computes = 0;
    Subject subject;
    StateVal<int> value;
    value.BindExpr([&] { return ++computes; }).Observe(subject).Observe(subject);
    subject.Notify();
    EXPECT_EQ(computes, 2);
    // Takes away just one of the two registrations, so the next Notify adds one computation: 2 + 1
    // = 3.
    subject.UnRegister(&value);
    subject.Notify();
    EXPECT_EQ(computes, 3);
}

TEST(StateValTest, DisposeStopsRecomputationAndLogsTheSubscriptionCounts) {
    int computes = 0;
    Tallow::Event<> levelKeyChanged;
    Subject buffs;
    StateVal<int> value;
    value.BindExpr([&] { return ++computes; }).Observe(levelKeyChanged).Observe(buffs);
    value.Val();
    levelKeyChanged.Invoke();
    buffs.Notify();
    EXPECT_EQ(computes, 3);
    // One computation each for the read, the event and the subject gives 3; this read returns the
    // cache and adds none.
    int cached = value.Val();

    Engine::LogCapture capture;
    value.Dispose();
    EXPECT_TRUE(capture.Contains("Dispose StateVal mObserveredSubjects:1,mObserveredEvents:1"));
    levelKeyChanged.Invoke();
    buffs.Notify();
    EXPECT_EQ(computes, 3);
    EXPECT_EQ(levelKeyChanged.Count(), 0u);
    EXPECT_EQ(value.Val(), cached); // cache and inited survive
}

TEST(StateValTest, ForceComputeRecomputesOnEveryReadWithoutNotifying) {
    int computes = 0, notified = 0;
    StateVal<int> forced(true);
    forced.BindExpr([&] { return ++computes; });
    StateVal<int> watcher;
    watcher.BindExpr([&] { return ++notified; });
    watcher.Val();
    forced.Register(&watcher);
    EXPECT_EQ(forced.Val(), 2); // the first computation, then the forced one
    // The first computation may notify watcher, so the baseline is taken after it; the forced one
    // on the next read must leave it unchanged.
    int afterFirst = notified;
    EXPECT_EQ(forced.Val(), 3);
    EXPECT_EQ(notified, afterFirst);
    // Registered directly rather than through Observe, so it is also removed by hand, before
    // watcher, the later local, is destroyed ahead of forced.
    forced.UnRegister(&watcher);
}

TEST(StateValTest, NoComputerYieldsZero) {
    StateVal<double> empty;
    EXPECT_EQ(empty.Val(), 0.0);
}

TEST(StateValTest, EitherSideMayBeDestroyedFirst) {
    // Subject dies first: the value forgets it and Dispose touches nothing.
    auto subject = std::make_unique<Subject>();
    StateVal<int> value;
    value.BindExpr([] { return 1; }).Observe(*subject);
    subject.reset();
    EXPECT_TRUE(value.mObserveredSubjects.empty());
    value.Dispose();

    // Value dies first: the subject and the event no longer call it.
    Subject live;
    Tallow::Event<> changed;
    {
        StateVal<int> shortLived;
        shortLived.BindExpr([] { return 2; }).Observe(live).Observe(changed);
    }
    EXPECT_TRUE(live.mObservers.empty());
    EXPECT_EQ(changed.Count(), 0u);
    // Both calls would reach a destroyed object if either registration had survived the scope.
    live.Notify();
    changed.Invoke();
}

} // namespace
