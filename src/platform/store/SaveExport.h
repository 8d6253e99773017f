#pragma once

#include "platform/store/PrefsStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The save as a text file a player can keep, move to another machine or
// attach to a bug report:
//   kiln-save 1
//   int<TAB>KEY<TAB>VALUE          one line per entry, in key order
//   checksum 0123456789abcdef      FNV-1a 64 of every byte above this line
// Keys and strings escape the backslash, and every byte outside printable
// ASCII as \xHH (tab, line ends and UTF-8 included), so the file is plain
// ASCII whatever the save holds. Floats are the shortest text that reads
// back as the same 32-bit value.
class SaveExport {
public:
    static constexpr int kVersion = 1;
    // Larger than any real save by far; a bigger file is not one.
    static constexpr size_t kMaxBytes = 64u << 20;

    using Entries = std::vector<std::pair<std::string, PrefValue>>;

    static std::string Write(const PrefsStore& store);

    // The entries of an export, or nothing with error set to what is wrong
    // ("line 3: the float of key \"x\" is not a finite number"). Checks the
    // version, the checksum, the kind and range of every value and that no
    // key repeats.
    static std::optional<Entries> Read(std::string_view text, std::string& error);
};

} // namespace Engine
