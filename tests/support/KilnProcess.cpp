/*
 * Starts the executable with its standard streams on pipes, drains both outputs until they close,
 * then reaps the child and reports its exit code. The temporary directories and files made here
 * can give such runs their data folder and scripts.
 */
#include "support/KilnProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace KilnTest {

std::vector<std::string> RunResult::OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

RunResult RunKiln(const std::vector<std::string>& args, const std::string& input,
                  const std::vector<std::string>& unsetEnv) {
    int inPipe[2], outPipe[2], errPipe[2];
    RunResult r;
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) return r;
    pid_t child = fork();
    if (child == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        // The originals must go too: a child still holding the write end of its own input pipe
        // would never see end of file.
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        for (const auto& name : unsetEnv) unsetenv(name.c_str());
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(KILN_EXE));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(KILN_EXE, argv.data());
        // Reached only when execv fails; the test then sees exit code 127.
        _exit(127);
    }
    // While the parent holds a write end, the reads below never return 0 and the loop cannot
    // finish.
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    // Small inputs only: the scripts of the tests fit in the pipe buffer.
    if (!input.empty()) {
        ssize_t written = write(inPipe[1], input.data(), input.size());
        (void)written;
    }
    close(inPipe[1]);
    // Both outputs are polled together, or a child blocked on a full stderr pipe could stall a
    // parent waiting on stdout.
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&r.out, &r.err};
    int open = 2;
    std::array<char, 4096> buf{};
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) break;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buf.data(), buf.size());
            if (n > 0) {
                sinks[i]->append(buf.data(), static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                // poll ignores negative descriptors, so a finished stream keeps its slot and its
                // pairing with sinks.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status and gives -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TempDir::TempDir(const std::string& tag) {
    // The process id keeps test processes running side by side apart.
    mPath = fs::temp_directory_path() / ("kiln-" + tag + "-" + std::to_string(getpid()));
    fs::remove_all(mPath);
    fs::create_directories(mPath);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(mPath, ec);
}

std::string WriteFile(const fs::path& dir, const std::string& name, const std::string& text) {
    fs::path p = dir / name;
    std::ofstream(p) << text;
    return p.string();
}

} // namespace KilnTest
