#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the save, the log and the analytics live: an explicit --data-dir
// value, else $XDG_DATA_HOME/kiln, else ~/.local/share/kiln.
class DataDirectory {
public:
    struct Result {
        std::filesystem::path path; // absolute; set on success
        std::string error;          // a sentence for stderr; set on failure
        explicit operator bool() const { return error.empty(); }
    };

    // Reads an environment variable; nullopt when unset.
    using EnvReader = std::function<std::optional<std::string>(const char* name)>;

    // Picks the directory without touching the disk. A relative explicit
    // path is taken from the working directory; a relative XDG_DATA_HOME is
    // ignored, as the XDG rules ask.
    static Result Locate(std::string_view explicitDir, const EnvReader& env);
    static Result Locate(std::string_view explicitDir);

    // What the app calls at start: locates the directory, creates it (with
    // parents) and checks that a file can be written in it.
    static Result Prepare(std::string_view explicitDir);
    // Creates and checks a directory already chosen.
    static Result PrepareAt(const std::filesystem::path& dir);
};

} // namespace Engine
