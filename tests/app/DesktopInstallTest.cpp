#include "support/KilnProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs a command line; its exit status, and its output in `out`.
int Shell(const std::string& command, std::string* out = nullptr) {
    std::string text;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    const int status = pclose(pipe);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// `cmake --install` lays the game out as a desktop application: the
// executable, its data, a menu entry and AppStream metainfo that the
// desktop's own validators accept, and the icon in every size.
TEST(DesktopInstall, InstallsAValidDesktopApplication) {
    KilnTest::TempDir prefix("install");
    ASSERT_EQ(Shell("cmake --install " + std::string(KILN_BUILD_DIR) + " --prefix " + prefix.str()), 0);
    const fs::path root = prefix.path();
    const std::string id = "org.kilngame.Kiln";
    for (const fs::path& file :
         {fs::path("bin/kiln"), fs::path("share/applications") / (id + ".desktop"),
          fs::path("share/metainfo") / (id + ".metainfo.xml"), fs::path("share/icons/hicolor/scalable/apps") / (id + ".svg"),
          fs::path("share/icons/hicolor/48x48/apps") / (id + ".png"),
          fs::path("share/icons/hicolor/256x256/apps") / (id + ".png"), fs::path("share/kiln/assets/refdata/floor.txt")})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;

    std::string out;
    EXPECT_EQ(Shell("desktop-file-validate " + (root / "share/applications" / (id + ".desktop")).string(), &out), 0) << out;
    EXPECT_EQ(Shell("appstreamcli validate --no-net " + (root / "share/metainfo" / (id + ".metainfo.xml")).string(), &out), 0)
        << out;

    // The installed game reads the installed tables, not the source tree's.
    EXPECT_EQ(Shell((root / "bin/kiln").string() + " --check-tables", &out), 0) << out;
    EXPECT_NE(out.find("tables OK: " + (root / "share/kiln/assets").string()), std::string::npos) << out;
}
