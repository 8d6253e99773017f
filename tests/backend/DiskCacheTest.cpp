/*
 * Tests the on-disk cache of linked GL programs in two halves. The first needs no GL: it stores a
 * binary, spoils the file in several ways and expects Load to refuse each. The second builds the
 * same small program four times with a real driver and watches the cache file, whose write time
 * and contents tell whether a build used it or replaced it. Each fixture works in its own
 * temporary directory and removes it afterwards.
 */
#include "GlStage.h"

#include "backend/render/GlProgram.h"
#include "backend/render/DiskCache.h"

#include <epoxy/gl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    // Binary mode, since the cache files hold raw bytes and zeros that must come back unchanged.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next Load reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class DiskCacheFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID keeps test processes running at the same time apart; what an earlier one
        // with the same ID left is removed first.
        mDir = fs::temp_directory_path() / ("kiln-program-cache-" + std::to_string(::getpid()));
        fs::remove_all(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }
    fs::path mDir;
};

TEST_F(DiskCacheFiles, KeepsABinaryAndRefusesDamagedOrForeignFiles) {
    // "nested" does not exist yet, and neither does its parent.
    const DiskCache cache(mDir / "nested");
    const uint64_t key = DiskCache::Key({"vertex", "fragment", "driver"});
    EXPECT_FALSE(cache.Load(key)) << "an empty cache has nothing";
    const DiskCache::Binary binary{0x8741u, {1, 2, 3, 4, 5, 6, 7, 8}};
    ASSERT_TRUE(cache.Store(key, binary)) << "the directory is made on the first store";
    const auto back = cache.Load(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->format, binary.format);
    EXPECT_EQ(back->bytes, binary.bytes);
    EXPECT_FALSE(cache.Load(key + 1)) << "another program's key";

    const std::string good = ReadAll(cache.FileOf(key));
    // Each row spoils the good file in one way. The flipped bit keeps the length, so only a check
    // of the contents can notice it, while the cut and the tail must fail on length.
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"a payload byte flipped", good.substr(0, good.size() - 1) + static_cast<char>(good.back() ^ 0x40)},
        {"cut short", good.substr(0, good.size() - 3)},
        {"a tail after the payload", good + "xyz"},
        {"only half the header", good.substr(0, 12)},
        {"another file's magic", "NOTAPROG" + good.substr(8)},
        {"empty", ""},
    };
    for (const auto& c : damaged) {
        // Every row overwrites the same file whole, so no damage carries over to the next.
        WriteAll(cache.FileOf(key), c.bytes);
        EXPECT_FALSE(cache.Load(key)) << c.what;
    }
    // The file of another key copied under this key's name.
    ASSERT_TRUE(cache.Store(key + 1, binary));
    // The copied file is sound in itself and only its name is wrong, so Load can refuse it only by
    // a key kept inside the file.
    fs::copy_file(cache.FileOf(key + 1), cache.FileOf(key), fs::copy_options::overwrite_existing);
    EXPECT_FALSE(cache.Load(key));
}

TEST_F(DiskCacheFiles, KeysSeparateTheirPartsAndAnEmptyDirectoryIsOff) {
    // Both lists join to "abc", so the key has to take in where each part ends. In the next check
    // an empty part counts as a part too.
    EXPECT_NE(DiskCache::Key({"ab", "c"}), DiskCache::Key({"a", "bc"}));
    EXPECT_NE(DiskCache::Key({"a"}), DiskCache::Key({"a", ""}));
    EXPECT_EQ(DiskCache::Key({"a", "b"}), DiskCache::Key({"a", "b"}));
    // Braces, because with round brackets this line would declare a function.
    const DiskCache off{fs::path()};
    EXPECT_FALSE(off.Enabled());
    EXPECT_FALSE(off.Store(1, {1, {1}}));
    EXPECT_FALSE(off.Load(1));
}

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";
// The output depends on uColour, so the linker keeps the uniform and Linked can look it up.
const char* kFragment = R"(#version 330 core
uniform vec4 uColour;
out vec4 oColour;
void main() { oColour = uColour; }
)";

// The cache the game's programs use, pointed at a directory of this test by
// the environment before its first use.
class ProgramDiskCacheTest : public GlStageTest {
protected:
    // The variable must be set before the base suite starts, because its renderer already builds
    // programs and with them fixes the cache directory.
    static void SetUpTestSuite() {
        sRoot = fs::temp_directory_path() / ("kiln-program-cache-gl-" + std::to_string(::getpid()));
        sDir = sRoot / "programs";
        fs::remove_all(sRoot);
        ::setenv("KILN_CACHE_DIR", sRoot.c_str(), 1);
        GlStageTest::SetUpTestSuite();
    }
    static void TearDownTestSuite() {
        // GL goes down first, so the directory is still there for as long as programs can be
        // built.
        GlStageTest::TearDownTestSuite();
        fs::remove_all(sRoot);
    }
    static bool Linked(uint32_t program) {
        // Starts as false, so program 0 counts as not linked without asking GL about it; the
        // uniform is looked up only in a linked program.
        GLint ok = GL_FALSE;
        if (program) glGetProgramiv(program, GL_LINK_STATUS, &ok);
        return ok == GL_TRUE && glGetUniformLocation(program, "uColour") >= 0;
    }
    static std::set<fs::path> Files() {
        std::set<fs::path> files;
        // With an error code a directory that does not exist yet gives an empty set instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(sDir, ec)) files.insert(entry.path());
        return files;
    }
    static inline fs::path sRoot;
    static inline fs::path sDir;
};

TEST_F(ProgramDiskCacheTest, ASecondBuildTakesTheStoredProgramAndADamagedOneIsRebuilt) {
    if (DiskCache::Programs().Directory() != sDir)
        GTEST_SKIP() << "the shared cache was set up before this suite (run it on its own to check it)";
    std::string error;
    // The suite's renderer and UI layer stored theirs already.
    const std::set<fs::path> before = Files();
    const uint32_t first = GlProgram::Build("cache test", kVertex, kFragment, &error);
    ASSERT_TRUE(Linked(first)) << error;
    std::set<fs::path> added = Files();
    // Taking away the files that were there before leaves just what this build wrote.
    for (const fs::path& f : before) added.erase(f);
    ASSERT_EQ(added.size(), 1u) << "the linked program was stored once";
    const fs::path file = *added.begin();
    const std::string stored = ReadAll(file);

    // Dated back: a hit reads the file and leaves it as it was.
    const auto old = fs::last_write_time(file) - std::chrono::hours(1);
    // An hour back is far more than the file system's time steps, so any rewrite would show as a
    // newer time.
    fs::last_write_time(file, old);
    const uint32_t second = GlProgram::Build("cache test", kVertex, kFragment, &error);
    EXPECT_TRUE(Linked(second)) << error;
    EXPECT_EQ(fs::last_write_time(file), old);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A file that passes the cache's own checks but that the driver refuses:
    // the program is compiled again, no GL error is left, and the file is
    // replaced by one the driver takes (not byte for byte the first: the
    // driver numbers the shaders it compiles in a process).
    std::string refused = stored;
    // Keeps the first 32 bytes, treated here as the header, and fills the rest with one value, so
    // the payload has its old length but no meaning.
    for (size_t i = 32; i < refused.size(); ++i) refused[i] = static_cast<char>(0x5A);
    const DiskCache probe(sDir);
    // The file's name without its extension is the key in hexadecimal, which lets the test address
    // the entry without knowing what Build put into the key.
    const uint64_t key = std::strtoull(file.stem().c_str(), nullptr, 16);
    DiskCache::Binary garbage{0, std::vector<uint8_t>(refused.begin() + 32, refused.end())};
    auto loaded = probe.Load(key);
    ASSERT_TRUE(loaded);
    // The driver's own format is kept, so that the bytes are what it refuses.
    garbage.format = loaded->format;
    // Going through Store gives the garbage a header that matches it; written straight to the file
    // it would be stopped by the cache's checks and never reach the driver.
    ASSERT_TRUE(probe.Store(key, garbage));
    const std::string refusedFile = ReadAll(file);
    const uint32_t third = GlProgram::Build("cache test", kVertex, kFragment, &error);
    EXPECT_TRUE(Linked(third)) << error;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_NE(ReadAll(file), refusedFile);
    // The same dating trick on the replaced file: if the fourth build leaves this time alone, the
    // driver took the new binary.
    const auto rebuilt = fs::last_write_time(file) - std::chrono::hours(1);
    fs::last_write_time(file, rebuilt);
    const uint32_t fourth = GlProgram::Build("cache test", kVertex, kFragment, &error);
    EXPECT_TRUE(Linked(fourth)) << error;
    EXPECT_EQ(fs::last_write_time(file), rebuilt);

    for (uint32_t p : {first, second, third, fourth}) glDeleteProgram(p);
}

} // namespace
} // namespace Engine
