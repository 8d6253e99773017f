#include "platform/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on log lines through captures; keep the terminal for failures.
    Engine::Log::SetStderrLevel(Engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
