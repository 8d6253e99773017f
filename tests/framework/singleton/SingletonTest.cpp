#include "framework/core/TypeName.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/KySingleton.h"
#include "framework/singleton/LogicSingleton.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Kiln {

struct PingEvent : Tallow::GameEvent {};

class Registry : public Tallow::KySingleton<Registry> {
public:
    int mCount = 0;
};

// Init reaches its own singleton and registers a listener, like the game's
// managers do.
class CounterMgr : public Tallow::LogicSingleton<CounterMgr> {
public:
    void Init() override {
        mSawSelfInInit = Instance() == this;
        Tallow::EventManager::AddListener<PingEvent>(this, &CounterMgr::OnPing);
    }
    void OnPing(const PingEvent&) { ++mPings; }

    bool mSawSelfInInit = false;
    int mPings = 0;
};

class NeverCreatedMgr : public Tallow::LogicSingleton<NeverCreatedMgr> {};

} // namespace Kiln

template <typename A, typename B>
struct Pair {};

TEST(TypeNameTest, DropsNamespacesAlsoInsideTemplateArguments) {
    EXPECT_EQ(Tallow::TypeName<Kiln::CounterMgr>(), "CounterMgr");
    EXPECT_EQ((Tallow::TypeName<Pair<Kiln::Registry, std::map<int, int>>>()).rfind("Pair<Registry, map<int, int", 0), 0u);
    EXPECT_EQ(Tallow::TypeName(typeid(Kiln::PingEvent)), "PingEvent");
}

TEST(KySingletonTest, CreatedOnFirstReadAndFreshAfterDestroy) {
    Kiln::Registry* first = Kiln::Registry::Instance();
    ASSERT_NE(first, nullptr);
    first->mCount = 5;
    EXPECT_EQ(Kiln::Registry::Instance(), first);

    Kiln::Registry::DestroyInstance();
    Kiln::Registry* second = Kiln::Registry::Instance();
    EXPECT_EQ(second->mCount, 0);
    // The retired object is still valid memory for whoever cached it.
    EXPECT_EQ(first->mCount, 5);
    Kiln::Registry::DestroyInstance();
}

TEST(LogicSingletonTest, ReadingUncreatedInstanceLogsAndYieldsNull) {
    Engine::LogCapture capture;
    EXPECT_EQ(Kiln::NeverCreatedMgr::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains("NeverCreatedMgr has not InitInstance!"));
    EXPECT_FALSE(Kiln::NeverCreatedMgr::HasInstance());
}

TEST(LogicSingletonTest, CreateTwiceReplacesButFirstListenersStayLive) {
    Tallow::EventManager::Clear();
    Kiln::CounterMgr* first = Kiln::CounterMgr::Create();
    EXPECT_TRUE(first->mSawSelfInInit);
    Kiln::CounterMgr* second = Kiln::CounterMgr::Create();
    EXPECT_NE(first, second);
    EXPECT_EQ(Kiln::CounterMgr::Instance(), second);

    // Both were constructed and initialised, so both handlers are on the bus;
    // the replaced one must still be alive to receive (ASan would object).
    Tallow::EventManager::Broadcast(Kiln::PingEvent{});
    EXPECT_EQ(first->mPings, 1);
    EXPECT_EQ(second->mPings, 1);

    Kiln::CounterMgr::DestroyInstance();
    EXPECT_FALSE(Kiln::CounterMgr::HasInstance());
    Tallow::EventManager::Clear();
}
