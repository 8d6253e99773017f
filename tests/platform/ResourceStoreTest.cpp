/*
 * Tests how game resource paths are turned into files below a list of asset roots, and which paths
 * are refused. Each test runs on a small tree in the temp directory with two roots, assets and
 * generated, while secret.txt lies beside them as the file that must not be reached. The store is
 * a singleton, so its former roots are saved in SetUp and restored in TearDown.
 */
#include "platform/Log.h"
#include "platform/ResourceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Engine::ResourceKind;
using Engine::ResourceStore;

namespace {

class ResourceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        mBase = fs::temp_directory_path() / ("kiln-res-" + std::to_string(getpid()));
        // Process ids come round again, so a tree left by an aborted run is cleared before the new
        // one is built.
        fs::remove_all(mBase);
        fs::create_directories(mBase / "assets/Refdata");
        fs::create_directories(mBase / "assets/UI");
        fs::create_directories(mBase / "generated/sound");
        Write(mBase / "assets/Refdata/Floor.txt", "floor table");
        Write(mBase / "assets/UI/Win_MainWindow.json", "{}");
        Write(mBase / "generated/sound/coin.wav", "RIFF");
        Write(mBase / "secret.txt", "outside");
        mSaved = ResourceStore::Instance().Roots();
        ResourceStore::Instance().SetRoots({mBase / "assets", mBase / "generated"});
    }
    void TearDown() override {
        ResourceStore::Instance().SetRoots(mSaved);
        fs::remove_all(mBase);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

    fs::path mBase;
    std::vector<fs::path> mSaved;
};

} // namespace

TEST_F(ResourceStoreTest, ResolvesGamePathsByKindWithoutRegardToCase) {
    auto& store = ResourceStore::Instance();
    EXPECT_EQ(store.ReadText("Kiln/Refdata/Floor").value_or(""), "floor table");
    EXPECT_EQ(store.ReadText("refdata/floor").value_or(""), "floor table");
    EXPECT_EQ(store.ReadText("Kiln/UI/Win_MainWindow", ResourceKind::Template).value_or(""), "{}");
    // The second root serves what the first lacks.
    EXPECT_TRUE(store.Resolve("Kiln/Sound/Coin", ResourceKind::Audio));
    // A kind picks its own extensions: a table is not a template.
    EXPECT_FALSE(store.Resolve("Kiln/Refdata/Floor", ResourceKind::Template));
    EXPECT_FALSE(store.ReadText("Kiln/Refdata/Missing"));
}

TEST_F(ResourceStoreTest, NothingOutsideTheRootsIsEverOpened) {
    // Both links have harmless names inside the root: leak.txt points straight at the secret, and
    // up leads to the base directory, so up/secret would find secret.txt there. Checking the
    // path's text alone would let them through.
    fs::create_symlink(mBase / "secret.txt", mBase / "assets/Refdata/leak.txt");
    fs::create_directory_symlink(mBase, mBase / "assets/up");
    auto& store = ResourceStore::Instance();
    Engine::LogCapture log;
    for (const char* path : {"Kiln/../secret", "../secret", "/etc/passwd", "Kiln/Refdata/./Floor",
                             "Kiln/Refdata/leak", "Kiln/up/secret", "Kiln\\..\\secret", "C:/secret", ""}) {
        // Names the path in a failure message, as all of them share one expectation.
        SCOPED_TRACE(path);
        EXPECT_FALSE(store.ReadText(path));
    }
    EXPECT_TRUE(log.ContainsSubstring("ResourceStore refused path \"../secret\""));
    EXPECT_TRUE(log.ContainsSubstring("leads outside the asset root"));
}
