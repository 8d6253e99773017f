/*
 * Measures text with one shared, replaceable function, and falls back to a rough estimate while
 * that function is empty.
 */
#include "platform/ui/TextMetrics.h"

#include <algorithm>

namespace Engine {

namespace {

// Built on first use, so installing a function from another file's static initialiser works too.
TextMetrics::Measure& Installed() {
    static TextMetrics::Measure measure;
    return measure;
}

} // namespace

glm::vec2 TextMetrics::Size(std::string_view utf8, float fontSize) {
    if (const auto& m = Installed()) return m(utf8, fontSize);
    return Estimate(utf8, fontSize);
}

void TextMetrics::Install(Measure measure) { Installed() = std::move(measure); }

glm::vec2 TextMetrics::Estimate(std::string_view utf8, float fontSize) {
    float line = 0.0f, widest = 0.0f;
    int lines = 1;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length of the UTF-8 sequence; a stray byte counts as one, so the
        // loop still advances.
        const size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        if (b == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        } else {
            // Three- and four-byte sequences are the CJK and symbol ranges.
            line += fontSize * (len >= 3 ? 1.0f : 0.55f);
        }
        i += len;
    }
    widest = std::max(widest, line);
    // "Ab\nc" at size 10 gives 11 by 24. An empty string still has the height of one line.
    return {widest, fontSize * 1.2f * static_cast<float>(lines)};
}

} // namespace Engine
