/*
 * Exercises the static message functions of Send: receivers register a bound member or a callable
 * under a SendType, and SendMsg passes them a vector of std::any. Receiver turns its calls into
 * text in its log, so one string comparison shows who was called, how often and with what. The
 * listeners live in one shared instance, which the fixture destroys around a test. The cases cover
 * duplicate registration, changes made during a dispatch, an emptied list and a callback that
 * throws.
 */
#include "framework/send/Send.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tallow::Send;
using Tallow::SendType;

struct Receiver {
    std::string log;
    // Needs a bool as the first element: at(0) throws on an empty payload, and any_cast throws on
    // another type.
    void OnBoost(const std::vector<std::any>& objs) { log += std::any_cast<bool>(objs.at(0)) ? "on" : "off"; }
    void OnFactoryChange(const std::vector<std::any>& objs) { log += "F" + std::to_string(objs.size()); }
    void OnSelfRemoving(const std::vector<std::any>&) {
        log += "S";
        Send::UnregisterMsg(SendType::FactoryChange, this, &Receiver::OnSelfRemoving);
    }
};

class SendTest : public ::testing::Test {
protected:
    // The table holds pointers to receivers on a test's stack, so registrations must not outlive
    // the test.
    void SetUp() override { Send::DestroyInstance(); }
    void TearDown() override { Send::DestroyInstance(); }
};

TEST_F(SendTest, SameBoundMemberRegisteredTwiceIsCalledOnceWithThePayload) {
    Receiver a, b;
    Send::RegisterMsg(SendType::SpeedBoostOpen, &a, &Receiver::OnBoost);
    Send::RegisterMsg(SendType::SpeedBoostOpen, &a, &Receiver::OnBoost);
    Send::RegisterMsg(SendType::SpeedBoostOpen, &b, &Receiver::OnBoost);
    Send::SendMsg(SendType::SpeedBoostOpen, {std::any(true)});
    Send::SendMsg(SendType::BuffChange, {std::any(true)}); // nobody listens
    EXPECT_EQ(a.log, "on");
    EXPECT_EQ(b.log, "on");

    Send::UnregisterMsg(SendType::SpeedBoostOpen, &a, &Receiver::OnBoost);
    Send::UnregisterMsg(SendType::SpeedBoostOpen, &a, &Receiver::OnBoost); // not there: ignored
    Send::SendMsg(SendType::SpeedBoostOpen, {std::any(false)});
    EXPECT_EQ(a.log, "on");
    EXPECT_EQ(b.log, "onoff");
}

TEST_F(SendTest, ChangesInsideACallbackCountFromTheNextMessage) {
    Receiver self, late;
    auto addLate = Tallow::BroadcastCallBack::Callable([&](const std::vector<std::any>&) {
        Send::RegisterMsg(SendType::FactoryChange, &late, &Receiver::OnFactoryChange);
    });
    Send::RegisterMsg(SendType::FactoryChange, &self, &Receiver::OnSelfRemoving);
    Send::RegisterMsg(SendType::FactoryChange, addLate);

    // First message: self logs "S" and removes itself, while addLate registers late, which stays
    // silent until the second message. That one has no payload, hence "F0". addLate then registers
    // late again, and the duplicate changes nothing.
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_EQ(self.log, "S");
    EXPECT_EQ(late.log, "");
    Send::SendMsg(SendType::FactoryChange);
    EXPECT_EQ(self.log, "S");
    EXPECT_EQ(late.log, "F0");
}

TEST_F(SendTest, EmptiedListKeepsItsKeyAndSendsNothing) {
    Receiver a;
    Send::RegisterMsg(SendType::ResearchRefresh, &a, &Receiver::OnFactoryChange);
    Send::UnregisterMsg(SendType::ResearchRefresh, &a, &Receiver::OnFactoryChange);
    ASSERT_EQ(Send::Instance()->broadcastTable.count(SendType::ResearchRefresh), 1u);
    EXPECT_TRUE(Send::Instance()->broadcastTable.at(SendType::ResearchRefresh).empty());
    Send::SendMsg(SendType::ResearchRefresh);
    EXPECT_EQ(a.log, "");
}

TEST_F(SendTest, AFailingCallbackEndsTheDispatch) {
    Receiver later;
    auto failing = Tallow::BroadcastCallBack::Callable(
        [](const std::vector<std::any>&) { throw std::runtime_error("receiver failed"); });
    Send::RegisterMsg(SendType::ShowFlyReward, failing);
    Send::RegisterMsg(SendType::ShowFlyReward, &later, &Receiver::OnFactoryChange);
    EXPECT_THROW(Send::SendMsg(SendType::ShowFlyReward), std::runtime_error);
    EXPECT_EQ(later.log, "");
    // Removal takes the same callable that was registered, so it is kept in a variable. Later's
    // "F0" then shows that the exception left its registration in place.
    Send::UnregisterMsg(SendType::ShowFlyReward, failing);
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_EQ(later.log, "F0");
}

} // namespace
