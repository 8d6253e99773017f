/*
 * Checks when two delegates count as equal, then how an event built from such bindings removes and
 * raises them. Handlers append a letter and their argument to a string. One comparison of that
 * string shows which ran, in what order and with what value.
 */
#include "framework/core/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Listener {
    std::string log;
    void OnA(int v) { log += "A" + std::to_string(v); }
    void OnB(int v) { log += "B" + std::to_string(v); }
};

} // namespace

TEST(DelegateTest, MemberBindingsCompareByObjectAndMethod) {
    Listener x, y;
    using D = Tallow::Delegate<int>;
    EXPECT_EQ(D::Bind(&x, &Listener::OnA), D::Bind(&x, &Listener::OnA));
    EXPECT_NE(D::Bind(&x, &Listener::OnA), D::Bind(&x, &Listener::OnB));
    EXPECT_NE(D::Bind(&x, &Listener::OnA), D::Bind(&y, &Listener::OnA));
    auto lambda = D::Callable([](int) {});
    auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    EXPECT_NE(lambda, D::Callable([](int) {}));
    EXPECT_EQ(lambda.Hash(), copy.Hash());
    EXPECT_EQ(D::Bind(&x, &Listener::OnA).Hash(), D::Bind(&x, &Listener::OnA).Hash());
}

TEST(EventTest, RemoveTakesLastOccurrenceAndRaiseUsesSnapshot) {
    Listener x;
    Tallow::Event<int> ev;
    ev.Add(&x, &Listener::OnA);
    ev.Add(&x, &Listener::OnB);
    ev.Add(&x, &Listener::OnA);
    // The list A, B, A becomes A, B; dropping the first A instead would log B1A1.
    EXPECT_TRUE(ev.Remove(&x, &Listener::OnA));
    ev.Invoke(1);
    EXPECT_EQ(x.log, "A1B1");

    // A handler that removes another during a raise does not stop it this time.
    x.log.clear();
    Tallow::Event<int> ev2;
    ev2.AddCallable([&](int) { ev2.Remove(&x, &Listener::OnB); });
    ev2.Add(&x, &Listener::OnB);
    ev2.Invoke(2);
    // The raise with 2 still reached OnB after its removal; this one no longer finds it.
    ev2.Invoke(3);
    EXPECT_EQ(x.log, "B2");
    EXPECT_FALSE(ev2.Remove(&x, &Listener::OnB));
}
