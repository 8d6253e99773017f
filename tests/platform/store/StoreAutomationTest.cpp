#include "platform/store/StoreAutomation.h"

#include "platform/store/PrefsStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

// The dump is one JSON object in key order, every kind as it is stored and
// bytes that are not UTF-8 replaced rather than failing the dump.
TEST(StoreAutomation, DumpsEveryEntryInKeyOrder) {
    Engine::PrefsStore store;
    store.SetString("b \"quoted\"", "1.5E+20");
    store.SetInt("a", -7);
    store.SetFloat("c", 0.5f);
    store.SetString("d", std::string("\xff\xfe", 2));
    const std::string dump = Engine::StoreAutomation::DumpJson(store);
    EXPECT_EQ(dump.substr(0, 40), R"({"a":{"kind":"int","value":-7},"b \"quot)");
    auto parsed = nlohmann::ordered_json::parse(dump);
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed.begin().key(), "a");
    EXPECT_EQ(parsed["b \"quoted\""]["value"], "1.5E+20");
    EXPECT_EQ(parsed["c"]["kind"], "float");
    EXPECT_EQ(parsed["c"]["value"], 0.5);
    EXPECT_EQ(parsed["d"]["value"], "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Engine::StoreAutomation::DumpJson(Engine::PrefsStore()), "{}");
}
