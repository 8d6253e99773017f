/*
 * Opens or creates the lock file, takes a non-blocking flock on it and hands the open descriptor
 * to the returned object, whose destructor closes it.
 */
#include "platform/store/InstanceLock.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
    std::filesystem::path path = dataDir / kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = fmt::format("Cannot open the lock file {}: {}", path.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            error = fmt::format("Another Kiln game is already running with the data directory {}", dataDir.string());
        else
            error = fmt::format("Cannot lock {}: {}", path.string(), std::strerror(e));
        return nullptr;
    }
    // The holder's process id, for whoever wonders which game holds it.
    std::string pid = fmt::format("{}\n", static_cast<long>(getpid()));
    // The file is emptied only once the lock is held, so a losing process leaves the holder's id
    // in place. A failure here costs the id, not the lock.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::write(fd, pid.data(), pid.size());
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(std::move(path), fd));
}

InstanceLock::~InstanceLock() {
    // Closing the descriptor releases the lock.
    ::close(mFd);
}

} // namespace Engine
