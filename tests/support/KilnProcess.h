#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace KilnTest {

struct RunResult {
    int exitCode = -1;
    std::string out; // stdout only
    std::string err; // stderr only
    std::vector<std::string> OutLines() const;
};

// Runs the real kiln executable with the given arguments (no shell), feeding
// `input` to its standard input.
// `unsetEnv` names variables the child must not see (DISPLAY, ...).
RunResult RunKiln(const std::vector<std::string>& args, const std::string& input = {},
                  const std::vector<std::string>& unsetEnv = {});

// A fresh directory under the temp folder, removed again on destruction.
class TempDir {
public:
    explicit TempDir(const std::string& tag);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return mPath; }
    std::string str() const { return mPath.string(); }

private:
    std::filesystem::path mPath;
};

// Writes `text` to a file in `dir` and returns its path.
std::string WriteFile(const std::filesystem::path& dir, const std::string& name, const std::string& text);

} // namespace KilnTest
