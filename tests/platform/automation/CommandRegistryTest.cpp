#include "platform/Log.h"
#include "platform/automation/CommandRegistry.h"

#include <gtest/gtest.h>

// Two features taking one word would leave one unreachable; the second
// registration under another usage is reported, the same one again is not.
TEST(CommandRegistryTest, AWordTakenByAnotherUsageIsReported) {
    Engine::CommandRegistry registry;
    Engine::LogCapture capture;
    auto ok = [](const std::vector<std::string>&) { return Engine::CommandReply::Ok(); };
    auto none = [](const std::vector<std::string>&) -> std::optional<std::string> { return std::nullopt; };
    registry.AddCommand("tip", "TEXT", ok);
    registry.AddCommand("tip", "TEXT", ok);
    registry.AddValue("toast", "", none);
    registry.AddValue("toast", "", none);
    EXPECT_TRUE(capture.Lines().empty());
    registry.AddCommand("tip", "gift|gold", ok);
    registry.AddValue("toast", "N", none);
    EXPECT_TRUE(capture.Contains("automation command tip registered twice: \"gift|gold\" replaces \"TEXT\""));
    EXPECT_TRUE(capture.Contains("automation value toast registered twice: \"N\" replaces \"\""));
}
