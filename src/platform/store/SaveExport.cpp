/*
 * Turns a store into checksummed ASCII text and reads such text back into entries. Write emits a
 * header, one escaped line per entry and a checksum over what precedes it. Read works from the
 * outside in: it splits off the last line, checks header, version and checksum, and only then
 * parses the entries. Escape and Unescape keep raw tabs and line ends out of keys and strings,
 * which is what lets Read split on those bytes. Read returns its entries without touching a store,
 * so the caller decides when to apply them.
 */
#include "platform/store/SaveExport.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace Engine {

namespace {

constexpr std::string_view kHeader = "kiln-save ";
constexpr std::string_view kChecksum = "checksum ";

// FNV-1a: xor first, then multiply, with the product wrapping modulo 2^64. The loop variable is
// unsigned so that bytes from 0x80 up are not sign-extended before the xor.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Appends to out. A tab becomes \x09, and a two-byte UTF-8 character such as c3 a9 becomes
// \xc3\xa9, byte by byte.
void Escape(std::string_view text, std::string& out) {
    for (unsigned char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7f) {
            out += fmt::format("\\x{:02x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
}

// The inverse of Escape, and strict: a raw byte that Escape would have escaped is refused. It is
// wider in one respect, as \x41 is accepted and reads as "A".
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7f) return std::nullopt;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            out += '\\';
            ++i;
            continue;
        }
        // Otherwise exactly "\xHH".
        if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
        unsigned value = 0;
        // The end check demands two hex digits: for "\x4g" parsing stops after the 4 and the text
        // is refused.
        auto [end, ec] = std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16);
        if (ec != std::errc() || end != text.data() + i + 4) return std::nullopt;
        out += static_cast<char>(value);
        // Skips x and both digits; the loop's own increment skips the backslash.
        i += 3;
    }
    return out;
}

std::string ValueText(const PrefValue& value) {
    switch (KindOf(value)) {
    case PrefKind::Int: return std::to_string(std::get<int32_t>(value));
    case PrefKind::Float: return fmt::format("{}", std::get<float>(value));
    case PrefKind::String: {
        std::string out;
        Escape(std::get<std::string>(value), out);
        return out;
    }
    }
    return {};
}

// One entry line; error says what is wrong with it.
std::optional<std::pair<std::string, PrefValue>> ReadEntry(std::string_view line, std::string& error) {
    // In "int\tlevel\t3" the tabs are at 3 and 9, so the key is the five characters from 4 and the
    // value starts at 10. A third tab is refused, since a tab inside a key or string would have
    // been escaped.
    const size_t tab1 = line.find('\t');
    const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
        error = "an entry is KIND, KEY and VALUE separated by two tabs";
        return std::nullopt;
    }
    const std::string_view kind = line.substr(0, tab1);
    auto key = Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1));
    const std::string_view valueText = line.substr(tab2 + 1);
    if (!key || key->empty()) {
        error = "the key is empty or badly escaped";
        return std::nullopt;
    }
    if (kind == "int") {
        int32_t v = 0;
        // from_chars skips no spaces and takes no plus sign. "12x" fails the end check, and
        // 2147483648 fails with an out-of-range error.
        auto [end, ec] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), v);
        if (valueText.empty() || ec != std::errc() || end != valueText.data() + valueText.size()) {
            error = fmt::format("the int of key \"{}\" is not a 32-bit whole number", *key);
            return std::nullopt;
        }
        return std::make_pair(std::move(*key), PrefValue(v));
    }
    if (kind == "float") {
        float v = 0.0f;
        // from_chars also accepts "inf" and "nan", hence the isfinite test.
        auto [end, ec] = std::from_chars(valueText.data(), valueText.data() + valueText.size(), v);
        if (valueText.empty() || ec != std::errc() || end != valueText.data() + valueText.size() || !std::isfinite(v)) {
            error = fmt::format("the float of key \"{}\" is not a finite 32-bit number", *key);
            return std::nullopt;
        }
        return std::make_pair(std::move(*key), PrefValue(v));
    }
    if (kind == "string") {
        // An empty string is a valid value, unlike an empty key.
        auto v = Unescape(valueText);
        if (!v) {
            error = fmt::format("the string of key \"{}\" is badly escaped", *key);
            return std::nullopt;
        }
        return std::make_pair(std::move(*key), PrefValue(std::move(*v)));
    }
    error = fmt::format("the kind \"{}\" is not int, float or string", kind);
    return std::nullopt;
}

} // namespace

std::string SaveExport::Write(const PrefsStore& store) {
    std::string out = fmt::format("{}{}\n", kHeader, kVersion);
    store.ForEach([&](const std::string& key, const PrefValue& value) {
        out += PrefKindName(KindOf(value));
        out += '\t';
        Escape(key, out);
        out += '\t';
        out += ValueText(value);
        out += '\n';
    });
    // The hash is computed before the line is appended, so it covers the header and entries with
    // their line ends but not itself. Padding to 16 digits matters because Read insists on that
    // length.
    out += fmt::format("{}{:016x}\n", kChecksum, Fnv1a(out));
    return out;
}

std::optional<SaveExport::Entries> SaveExport::Read(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = fmt::format("it is larger than {} MiB", kMaxBytes >> 20);
        return std::nullopt;
    }
    // The checksum line is the last line; everything before it is covered.
    if (text.size() < 2 || text.back() != '\n') {
        error = "it does not end with a checksum line";
        return std::nullopt;
    }
    // Starts before the final line end to find the one that closes the body. For an export without
    // entries the header line is 12 bytes and the text 38: the search finds 11, the body is the
    // first 12 bytes and the last line the 25 after them.
    const size_t lastStart = text.rfind('\n', text.size() - 2);
    const size_t bodyEnd = lastStart == std::string_view::npos ? 0 : lastStart + 1;
    const std::string_view last = text.substr(bodyEnd, text.size() - bodyEnd - 1);
    const std::string_view body = text.substr(0, bodyEnd);
    uint64_t stated = 0;
    // The clamp keeps substr from throwing when the last line is shorter than the checksum prefix;
    // the prefix itself is tested two lines below.
    const std::string_view hex = last.substr(std::min(last.size(), kChecksum.size()));
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), stated, 16);
    if (last.rfind(kChecksum, 0) != 0 || hex.size() != 16 || ec != std::errc() || end != hex.data() + hex.size()) {
        error = "it does not end with a checksum line";
        return std::nullopt;
    }
    if (body.rfind(kHeader, 0) != 0) {
        error = "it is not a Kiln save export (its first line is not \"kiln-save VERSION\")";
        return std::nullopt;
    }
    const size_t headerEnd = body.find('\n');
    const std::string_view version = body.substr(kHeader.size(), headerEnd - kHeader.size());
    // Compared before the checksum, so an export of another version is reported as such and not as
    // damaged. The comparison is on text: "01" does not pass for 1.
    if (version != std::to_string(kVersion)) {
        error = fmt::format("it is an export of version {}; this game reads version {}", version, kVersion);
        return std::nullopt;
    }
    if (stated != Fnv1a(body)) {
        error = "its checksum does not match: the file was changed or damaged";
        return std::nullopt;
    }
    Entries entries;
    std::set<std::string, std::less<>> keys;
    size_t lineNo = 1;
    for (size_t pos = headerEnd + 1; pos < body.size();) {
        const size_t eol = body.find('\n', pos);
        const std::string_view line = body.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        std::string reason;
        auto entry = ReadEntry(line, reason);
        if (!entry) {
            error = fmt::format("line {}: {}", lineNo, reason);
            return std::nullopt;
        }
        // Compares unescaped keys, so two spellings of one key still count as a repeat. The set
        // takes a copy, because the entry is moved into the result afterwards.
        if (!keys.insert(entry->first).second) {
            error = fmt::format("line {}: the key \"{}\" appears twice", lineNo, entry->first);
            return std::nullopt;
        }
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace Engine
