// Linked into the sanitizer builds of the game and the test programs only.
//
// The leak checker runs at exit from a tracer that stops every thread listed
// in /proc/self/task. The GL driver's worker threads are joined when the
// window closes, but a joined thread can stay listed for a moment while the
// kernel finishes tearing it down; under a loaded machine the tracer then
// now and then stops a half-gone thread and dies ("Tracer caught signal 11"),
// failing a test that passed. Waiting here until the process is down to its
// own thread closes that window. The wait is bounded, so a thread that never
// ends only costs the bound, and the leak check still runs.
#include <chrono>
#include <cstdlib>
#include <dirent.h>
#include <thread>

namespace {

int CountThreads() {
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return 1;
    int count = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] != '.') ++count;
    }
    closedir(dir);
    return count;
}

void WaitForLoneThread() {
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds(3);
    while (CountThreads() > 1 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Registered from a static constructor, so after the sanitizer's own exit
// handler: handlers run in reverse order, which puts this wait before the
// leak check.
struct Register {
    Register() { std::atexit(WaitForLoneThread); }
} gRegister;

}  // namespace
