/*
 * Splits text with colour tags into runs of one colour each. Parse scans for tags while
 * literalFrom marks the start of text not yet emitted, and a stack holds the enclosing colours. A
 * valid tag flushes the pending text in the current colour before changing the stack. Plain reuses
 * the same scan, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

void Append(std::vector<UiTextRun>& runs, std::string_view piece, const glm::vec4& colour) {
    if (piece.empty()) return;
    // Neighbouring pieces of equal colour merge, so a tag repeating the surrounding colour does
    // not split the run.
    if (!runs.empty() && runs.back().colour == colour) {
        runs.back().text.append(piece);
        return;
    }
    runs.push_back({std::string(piece), colour});
}

} // namespace

std::optional<glm::vec4> RichText::ParseColour(std::string_view hex) {
    if ((hex.size() != 7 && hex.size() != 9) || hex.front() != '#') return std::nullopt;
    float c[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; 1 + i * 2 < hex.size(); ++i) {
        unsigned v = 0;
        const char* first = hex.data() + 1 + i * 2;
        auto r = std::from_chars(first, first + 2, v, 16);
        // Both characters must be hex digits; the pointer check rejects a pair such as "F?", where
        // only the first one parses. "80" gives 128 / 255, about 0.5.
        if (r.ec != std::errc() || r.ptr != first + 2) return std::nullopt;
        c[i] = static_cast<float>(v) / 255.0f;
    }
    return glm::vec4(c[0], c[1], c[2], c[3]);
}

std::vector<UiTextRun> RichText::Parse(std::string_view text, const glm::vec4& baseColour) {
    std::vector<UiTextRun> runs;
    // The base colour stays at the bottom, so back() is valid throughout; a closing tag pops only
    // when something lies above it.
    std::vector<glm::vec4> stack{baseColour};
    size_t literalFrom = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            const size_t end = rest.find('>');
            if (end != std::string_view::npos) {
                if (auto colour = ParseColour(rest.substr(kOpen.size(), end - kOpen.size()))) {
                    // For "a<color=#FF0000>b</color>c" this emits "a" in the base colour, the
                    // closing tag emits "b" in red, and the end emits "c" in the base colour.
                    Append(runs, text.substr(literalFrom, i - literalFrom), stack.back());
                    stack.push_back(*colour);
                    i += end + 1;
                    literalFrom = i;
                    continue;
                }
            }
        } else if (rest.starts_with(kClose) && stack.size() > 1) {
            Append(runs, text.substr(literalFrom, i - literalFrom), stack.back());
            stack.pop_back();
            i += kClose.size();
            literalFrom = i;
            continue;
        }
        // literalFrom stays put, so a "<" that starts no accepted tag remains part of the literal
        // text.
        ++i;
    }
    Append(runs, text.substr(literalFrom), stack.back());
    return runs;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    // The colour passed in does not matter, as only the text of the runs is kept.
    for (const auto& run : Parse(text, glm::vec4(1.0f))) out += run.text;
    return out;
}

} // namespace Engine
