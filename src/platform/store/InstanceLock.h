#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// Keeps a second game off a data directory that one is already using: an
// exclusive flock on kiln.lock, held until this object goes away (or the
// process ends, whatever the way). The lock file itself stays; only the lock
// matters.
class InstanceLock {
public:
    static constexpr const char* kFileName = "kiln.lock";

    // Null with error set when another process (or another InstanceLock in
    // this one) holds the directory, or the file cannot be opened.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataDir, std::string& error);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    const std::filesystem::path& FilePath() const { return mPath; }

private:
    InstanceLock(std::filesystem::path path, int fd) : mPath(std::move(path)), mFd(fd) {}

    std::filesystem::path mPath;
    int mFd;
};

} // namespace Engine
