#pragma once

#include <string>

namespace Kiln {

// A loaded text asset: its name (the last segment of its resource path) and
// its content.
struct TextResource {
    std::string name;
    std::string text;
};

} // namespace Kiln
