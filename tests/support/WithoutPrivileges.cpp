/*
 * Runs a callback in a forked child and carries its string back over a pipe, so that the switch of
 * user stays out of the calling process. ShareWithUnprivileged prepares a directory for the same
 * user id that the child takes on.
 */
#include "support/WithoutPrivileges.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace KilnTest {

namespace {

constexpr uid_t kUnprivilegedId = 65534; // "nobody" on Debian

// write may accept only part of the text, so the loop resumes at `done`; a call interrupted by a
// signal is retried.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string RunWithoutPrivileges(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return std::string("child: no pipe: ") + std::strerror(errno);
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::string("child: cannot fork: ") + std::strerror(errno);
    }
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0) {
            // The order matters: clearing the groups and changing the group id need root, which
            // setuid then gives up for good.
            if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0 ||
                geteuid() == 0) {
                WriteAll(fds[1], std::string("child: cannot drop root: ") + std::strerror(errno));
                _exit(1);
            }
        }
        // _exit: the parent's test state and sanitizer reports stay the parent's.
        _exit(WriteAll(fds[1], body()) ? 0 : 1);
    }
    // read reports the end only when no write end is open, and the parent's own copy counts.
    close(fds[1]);
    std::string text;
    char buf[512];
    // Drained before waitpid: a child with more text than the pipe holds would block in write and
    // never exit.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return text.rfind("child: ", 0) == 0 ? text : "child: ended with status " + std::to_string(status) + ": " + text;
    return text;
}

bool ShareWithUnprivileged(const std::filesystem::path& dir, bool writable) {
    if (geteuid() != 0) return true;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(dir, fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add, ec);
    if (ec) return false;
    return !writable || chown(dir.c_str(), kUnprivilegedId, kUnprivilegedId) == 0;
}

} // namespace KilnTest
