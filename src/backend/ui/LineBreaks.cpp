#include "backend/ui/LineBreaks.h"

#include <cstdint>

namespace Engine {

namespace {

// One UTF-8 character at text[i]: its code point and its length in bytes
// (a broken sequence counts as a single byte of its own).
uint32_t DecodeAt(std::string_view text, size_t i, size_t& length) {
    const auto lead = static_cast<unsigned char>(text[i]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) length = 1;
    if (length == 1) return lead;
    uint32_t cp = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    return cp;
}

// Chinese and Japanese write no spaces between words: a line may break
// before or after any ideograph, kana or full-width sign.
bool BreaksAround(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Closing signs stay with the character before them, never start a line.
bool NeverStartsALine(uint32_t cp) {
    switch (cp) {
    case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011:
    case 0x30FC: case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
    case 0x2026: case '.': case ',': case '!': case '?': case ':': case ';': case ')':
        return true;
    default: return false;
    }
}

} // namespace

size_t LineBreaks::WordEnd(std::string_view text, size_t i) {
    uint32_t previous = 0;
    bool first = true;
    while (i < text.size() && text[i] != ' ' && text[i] != '\n') {
        size_t length = 1;
        const uint32_t cp = DecodeAt(text, i, length);
        if (!first && (BreaksAround(previous) || BreaksAround(cp)) && !NeverStartsALine(cp)) return i;
        previous = cp;
        first = false;
        i += length;
    }
    return i;
}

} // namespace Engine
