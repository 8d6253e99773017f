/*
 * Scans the Linux process status for resident memory; a missing file or line yields nothing.
 */
#include "app/ProcessMemory.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace Kiln::App {

std::optional<double> ProcessMemory::ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) != 0) continue;
        char* end = nullptr;
        // Parsing starts behind the six characters of "VmRSS:"; 204800 kB gives 200.
        const double kb = std::strtod(line.c_str() + 6, &end);
        if (end == line.c_str() + 6 || kb <= 0.0) return std::nullopt;
        return kb / 1024.0;
    }
    return std::nullopt;
}

} // namespace Kiln::App
