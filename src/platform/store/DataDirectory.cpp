/*
 * Chooses the directory the program keeps its data in and proves it can be written to. Locate only
 * works out a path, trying the explicit argument, then XDG_DATA_HOME, then the home directory.
 * Prepare hands that path to PrepareAt, which touches the disk: it creates the directory and
 * writes a probe file. Failures come back as text in the result's error.
 */
#include "platform/store/DataDirectory.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// Copied because a later change to the environment may overwrite getenv's storage. A variable set
// to nothing yields an empty string, not nullopt, so callers test for both.
std::optional<std::string> ReadEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> HomeDirectory(const DataDirectory::EnvReader& env) {
    if (auto home = env("HOME"); home && !home->empty()) return home;
    // No HOME (a service or a bare container): the password database knows.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return std::string(pw->pw_dir);
    return std::nullopt;
}

} // namespace

DataDirectory::Result DataDirectory::Locate(std::string_view explicitDir, const EnvReader& env) {
    Result r;
    std::error_code ec;
    if (!explicitDir.empty()) {
        r.path = fs::absolute(fs::path(explicitDir), ec).lexically_normal();
        if (ec) r.error = fmt::format("Cannot use the data directory {}: {}", explicitDir, ec.message());
        return r;
    }
    // A relative value is ignored and the home directory is tried instead; "/srv/data" gives
    // "/srv/data/kiln".
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute()) {
        r.path = (fs::path(*xdg) / "kiln").lexically_normal();
        return r;
    }
    auto home = HomeDirectory(env);
    if (!home) {
        r.error = "Cannot find a data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR";
        return r;
    }
    r.path = fs::absolute(fs::path(*home) / ".local" / "share" / "kiln", ec).lexically_normal();
    if (ec) r.error = fmt::format("Cannot use the home directory {}: {}", *home, ec.message());
    return r;
}

DataDirectory::Result DataDirectory::Locate(std::string_view explicitDir) { return Locate(explicitDir, ReadEnv); }

DataDirectory::Result DataDirectory::Prepare(std::string_view explicitDir) {
    Result r = Locate(explicitDir);
    if (!r) return r;
    return PrepareAt(r.path);
}

DataDirectory::Result DataDirectory::PrepareAt(const fs::path& dir) {
    Result r;
    r.path = dir;
    std::error_code ec;
    // Creates missing parents too; an existing directory is not an error.
    fs::create_directories(dir, ec);
    if (ec) {
        r.error = fmt::format("Cannot create the data directory {}: {}", dir.string(), ec.message());
        return r;
    }
    if (!fs::is_directory(dir, ec)) {
        r.error = fmt::format("The data directory {} is not a directory", dir.string());
        return r;
    }
    // Permission bits do not tell the whole story (read-only mounts, root),
    // so write a real file.
    fs::path probe = dir / fmt::format(".kiln-write-check-{}", static_cast<long>(getpid()));
    // The process id in the name keeps concurrent starts apart; O_TRUNC reuses a leftover probe.
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::write(fd, "ok", 2) == 2;
    // Saved before close and unlink, which may overwrite errno.
    int savedErrno = errno;
    if (fd >= 0) {
        // close stands first so that the descriptor is released even after a failed write.
        ok = (::close(fd) == 0) && ok;
        ::unlink(probe.c_str());
    }
    if (!ok) r.error = fmt::format("The data directory {} is not writable: {}", dir.string(), std::strerror(savedErrno));
    return r;
}

} // namespace Engine
