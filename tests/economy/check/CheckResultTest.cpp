/*
 * Checks how results are built, with or without a payload, and that status names match their
 * values.
 */
#include "economy/check/CheckResult.h"

#include <gtest/gtest.h>

#include <string>

using Kiln::CheckResult;
using Kiln::CheckStatus;

TEST(CheckResult, BuildersAndNames) {
    EXPECT_TRUE(CheckResult::DefaultSuccess().mSuccess);
    EXPECT_EQ(CheckResult::DefaultSuccess().mCheckStatus, CheckStatus::Success);
    EXPECT_FALSE(CheckResult::DefaultFail().mSuccess);
    EXPECT_EQ(CheckResult::DefaultFail().mCheckStatus, CheckStatus::Fail);
    auto fail = CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
    EXPECT_FALSE(fail.mSuccess);
    EXPECT_FALSE(fail.mData.has_value());
    auto ok = CheckResult::BuildSuccess(std::string("payload"));
    EXPECT_TRUE(ok.mSuccess);
    // any_cast needs the exact stored type, which is why the payload is built as a std::string and
    // not left a literal.
    EXPECT_EQ(std::any_cast<std::string>(ok.mData), "payload");

    EXPECT_EQ(Kiln::CheckStatusName(CheckStatus::Success), "Success");
    EXPECT_EQ(Kiln::CheckStatusName(CheckStatus::Fail_MAX), "Fail_MAX");
    EXPECT_EQ(Kiln::CheckStatusName(CheckStatus::Fail_DiamondNotEnough), "Fail_DiamondNotEnough");
    // A value without a name gives an empty string.
    EXPECT_EQ(Kiln::CheckStatusName(static_cast<CheckStatus>(13)), "");
    // A status added to the count without a name fails here.
    for (int i = 0; i < Kiln::kCheckStatusCount; ++i) {
        EXPECT_FALSE(Kiln::CheckStatusName(static_cast<CheckStatus>(i)).empty()) << i;
    }
}
