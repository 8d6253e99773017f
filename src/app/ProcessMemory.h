#pragma once

#include <optional>

namespace Kiln::App {

// The game's own resident memory, as the system counts it (Linux).
class ProcessMemory {
public:
    // Resident set size in MB; nothing where the system does not say.
    static std::optional<double> ResidentMb();
};

} // namespace Kiln::App
