#include "platform/localization/Localization.h"
#include "platform/localization/LocalizedText.h"
#include "platform/Log.h"
#include "platform/ResourceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>

using Engine::Localization;

namespace {

// The real catalogues of the game, loaded the way the launcher loads them.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSavedRoots = Engine::ResourceStore::Instance().Roots();
        Engine::ResourceStore::Instance().SetRoots({KILN_SOURCE_ASSETS});
        ASSERT_TRUE(Localization::Instance().Load("Kiln/Localization"));
    }
    void TearDown() override {
        Localization::Instance().Clear();
        Engine::ResourceStore::Instance().SetRoots(mSavedRoots);
    }
    std::vector<std::filesystem::path> mSavedRoots;
};

} // namespace

TEST_F(LocalizationTest, ListsTheSixLanguagesAndSwitchesAtRunTime) {
    auto& loc = Localization::Instance();
    std::vector<std::string> names;
    for (const auto& l : loc.EnabledLanguages()) names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{"English", "Chinese", "Spanish", "German", "Russian", "Japanese"}));
    // A picker shows each language by its own name, whatever the current one.
    std::vector<std::string> shown;
    for (const auto& l : loc.EnabledLanguages()) shown.push_back(l.ShownName());
    EXPECT_EQ(shown, (std::vector<std::string>{"English", "简体中文", "Español", "Deutsch", "Русский", "日本語"}));
    EXPECT_EQ(loc.CurrentLanguage(), "English");
    EXPECT_EQ(loc.GetTermTranslation("Msg_NoEnoughtDiamond"), "Not enough diamonds!");

    int heard = 0;
    const int token = loc.AddListener([&] { ++heard; });
    EXPECT_TRUE(loc.SetCurrentLanguage("Chinese"));
    EXPECT_EQ(loc.GetTermTranslation("Msg_NoEnoughtDiamond"), "钻石不足！");
    EXPECT_TRUE(loc.SetCurrentLanguage("Chinese")); // no change, no call
    EXPECT_FALSE(loc.SetCurrentLanguage("Klingon"));
    EXPECT_EQ(loc.CurrentLanguage(), "Chinese");
    EXPECT_EQ(heard, 1);
    loc.RemoveListener(token);
    loc.SetCurrentLanguage("German");
    EXPECT_EQ(heard, 1);
    // A fixed text that is no term stands for itself.
    EXPECT_EQ(loc.GetTermTranslation("Welcome back"), "Welcome back");
}

TEST_F(LocalizationTest, MissingTermsFallBackToEnglish) {
    auto& loc = Localization::Instance();
    loc.AddLanguage({"Pirate", "pirate", false}, "msgid \"Yes\"\nmsgstr \"Aye\"\n");
    loc.SetCurrentLanguage("Pirate");
    EXPECT_EQ(loc.GetTermTranslation("Yes"), "Aye");
    EXPECT_EQ(loc.GetTermTranslation("No"), "No");
    auto missing = loc.MissingTerms("Pirate");
    EXPECT_NE(std::find(missing.begin(), missing.end(), "No"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "Yes"), missing.end());
    // Disabled languages are not offered.
    for (const auto& l : loc.EnabledLanguages()) EXPECT_NE(l.name, "Pirate");
}

// Every language is listed with the terms it still lacks; English and
// Chinese must be complete, the others fall back to English where they lack.
TEST_F(LocalizationTest, CatalogueCompleteness) {
    auto& loc = Localization::Instance();
    for (const auto& l : loc.Languages()) {
        auto missing = loc.MissingTerms(l.name);
        std::string list;
        for (const auto& k : missing) list += " " + k;
        if (l.name == "English" || l.name == "Chinese") {
            EXPECT_TRUE(missing.empty()) << l.name << " lacks:" << list;
        } else if (!missing.empty()) {
            std::printf("[ info ] %s falls back to English for:%s\n", l.name.c_str(), list.c_str());
        }
    }
}

TEST_F(LocalizationTest, CataloguesPassMsgfmtCheck) {
    std::vector<std::string> files;
    const std::string folder = std::string(KILN_SOURCE_ASSETS) + "/localization";
    for (const auto& l : Localization::Instance().Languages()) {
        files.push_back(folder + "/" + l.code + ".po");
        for (const auto& feature : Engine::ResourceStore::Instance().SubFolders("Kiln/Localization"))
            if (std::filesystem::exists(folder + "/" + feature + "/" + l.code + ".po"))
                files.push_back(folder + "/" + feature + "/" + l.code + ".po");
    }
    for (const auto& file : files) {
        const std::string cmd = "msgfmt --check --output-file=/dev/null '" + file + "' 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        std::array<char, 256> buf{};
        while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
        const int rc = pclose(pipe);
        EXPECT_EQ(rc, 0) << file << ": " << out << "(msgfmt comes with the gettext package, see scripts/deps)";
        EXPECT_EQ(out, "") << file;
    }
}

// Features keep their terms in folders of their own; they join the shared
// catalogue, and a key defined twice keeps the shared text.
TEST(LocalizationFeatures, FeatureFoldersJoinTheSharedCatalogue) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kiln_loc_" + std::to_string(::getpid()));
    fs::create_directories(dir / "localization" / "shop");
    auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    write(dir / "localization" / "languages.txt", "English\ten\ttrue\nChinese\tzh_CN\ttrue\n");
    write(dir / "localization" / "en.po", "msgid \"Yes\"\nmsgstr \"Yes\"\n");
    write(dir / "localization" / "zh_CN.po", "msgid \"Yes\"\nmsgstr \"是\"\n");
    write(dir / "localization" / "shop" / "en.po", "msgid \"Buy\"\nmsgstr \"Buy\"\n\nmsgid \"Yes\"\nmsgstr \"Sure\"\n");
    write(dir / "localization" / "shop" / "zh_CN.po", "msgid \"Buy\"\nmsgstr \"购买\"\n");
    const auto savedRoots = Engine::ResourceStore::Instance().Roots();
    Engine::ResourceStore::Instance().SetRoots({dir});
    auto& loc = Localization::Instance();
    ASSERT_TRUE(loc.Load("Kiln/Localization"));
    // A list line without a native name shows the stored one.
    ASSERT_NE(loc.FindLanguage("Chinese"), nullptr);
    EXPECT_EQ(loc.FindLanguage("Chinese")->ShownName(), "Chinese");
    EXPECT_EQ(loc.GetTermTranslation("Yes"), "Yes");
    EXPECT_EQ(loc.GetTermTranslation("Buy"), "Buy");
    loc.SetCurrentLanguage("Chinese");
    EXPECT_EQ(loc.GetTermTranslation("Buy"), "购买");
    EXPECT_TRUE(loc.MissingTerms("Chinese").empty());
    loc.Clear();
    Engine::ResourceStore::Instance().SetRoots(savedRoots);
    fs::remove_all(dir);
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguageWhileActive) {
    Engine::UiComponents::Register();
    Engine::Scene scene;
    Engine::GameObject* go = scene.CreateObject("label");
    auto* text = go->AddComponent<Engine::Text>();
    auto* label = go->AddComponent<Engine::LocalizedText>();
    label->term = "Collect";
    label->Apply();
    EXPECT_EQ(text->text, "Collect");
    Localization::Instance().SetCurrentLanguage("Spanish");
    EXPECT_EQ(text->text, "Recoger");
    // An inactive label no longer listens: it catches up when shown again.
    go->SetActive(false);
    Localization::Instance().SetCurrentLanguage("German");
    EXPECT_EQ(text->text, "Recoger");
    go->SetActive(true);
    EXPECT_EQ(text->text, "Einsammeln");
}

// Only English and the current language are read when the catalogues load;
// another is read when it is chosen (here it is missing: logged then, and
// its texts fall back to English), and switching back still works.
TEST(LocalizationFeatures, OtherLanguagesAreReadWhenFirstNeeded) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kiln_loc_lazy_" + std::to_string(::getpid()));
    fs::create_directories(dir / "localization");
    auto write = [](const fs::path& p, const char* text) { std::ofstream(p) << text; };
    write(dir / "localization" / "languages.txt", "English\ten\ttrue\nChinese\tzh_CN\ttrue\nGerman\tde\ttrue\n");
    write(dir / "localization" / "en.po", "msgid \"Yes\"\nmsgstr \"Yes\"\n");
    write(dir / "localization" / "zh_CN.po", "msgid \"Yes\"\nmsgstr \"是\"\n");
    const auto savedRoots = Engine::ResourceStore::Instance().Roots();
    Engine::ResourceStore::Instance().SetRoots({dir});
    auto& loc = Localization::Instance();
    {
        Engine::LogCapture log;
        ASSERT_TRUE(loc.Load("Kiln/Localization"));
        EXPECT_FALSE(log.ContainsSubstring("no catalogue")) << "a language nobody chose was read";
        EXPECT_TRUE(loc.SetCurrentLanguage("German"));
        EXPECT_TRUE(log.ContainsSubstring("no catalogue Kiln/Localization/de.po for German"));
    }
    EXPECT_EQ(loc.GetTermTranslation("Yes"), "Yes");
    // Asked for its terms, a language not chosen is read all the same.
    EXPECT_TRUE(loc.MissingTerms("Chinese").empty());
    EXPECT_EQ(loc.MissingTerms("German"), std::vector<std::string>{"Yes"});
    loc.SetCurrentLanguage("Chinese");
    EXPECT_EQ(loc.GetTermTranslation("Yes"), "是");
    loc.Clear();
    Engine::ResourceStore::Instance().SetRoots(savedRoots);
    fs::remove_all(dir);
}
