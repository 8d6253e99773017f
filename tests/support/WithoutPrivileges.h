#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace KilnTest {

// Runs `body` in a child process that file modes bind. As root (as CI runs)
// the child first becomes the unprivileged user 65534, so a read-only file or
// directory means for the test what it means for a player; as anyone else it
// runs as that user. Returns what `body` returned, or a text starting with
// "child: " when the child could not drop its privileges or did not finish.
std::string RunWithoutPrivileges(const std::function<std::string()>& body);

// Lets the unprivileged user of RunWithoutPrivileges reach `dir` (search and
// read) and, with `writable`, own it. Nothing to do for a user who is not
// root. False when the change was refused.
bool ShareWithUnprivileged(const std::filesystem::path& dir, bool writable);

} // namespace KilnTest
