/*
 * Parses PO text into a sorted map of keys to texts in one pass over its lines. Keyword lines fill
 * a pending entry, bare quoted lines extend the field named last, and finish decides whether the
 * entry becomes a term before resetting it. Errors mark the entry bad and parsing goes on, so one
 * broken entry does not cost the others. Merge later combines catalogues parsed separately.
 */
#include "platform/localization/PoCatalog.h"

#include <fmt/format.h>

namespace Engine {

namespace {

enum class Field { None, Ctxt, Id, IdPlural, Str };

// Reads one C-style quoted string starting at the opening quote; nothing
// when it is unterminated or uses an escape PO files do not have.
std::optional<std::string> Unquote(std::string_view s) {
    // A lone quote is too short to be both opening and closing quote, so it is refused here.
    if (s.size() < 2 || s.front() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            // Only blanks may follow the closing quote; "a" b is malformed rather than cut to a.
            for (size_t j = i + 1; j < s.size(); ++j)
                if (s[j] != ' ' && s[j] != '\t' && s[j] != '\r') return std::nullopt;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // Moves on to the escaped character, so an escaped quote does not end the string. A
        // backslash as the last character leaves the string unterminated.
        if (++i >= s.size()) return std::nullopt;
        switch (s[i]) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

// A carriage return is removed only at the back, which makes files with CRLF line ends parse like
// those with LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// hasId and hasStr record that a keyword was seen, which an empty string cannot tell: the PO
// header has an empty msgid, and long texts often start with an empty first line.
struct Entry {
    std::string ctxt, id, str;
    bool hasId = false, hasStr = false, fuzzy = false, plural = false, bad = false;
    int line = 0;
};

} // namespace

PoCatalog PoCatalog::Parse(std::string_view text, std::string_view source, std::vector<std::string>* errors) {
    PoCatalog catalog;
    auto report = [&](int line, std::string_view what) {
        if (errors) errors->push_back(fmt::format("{}:{}: {}", source, line, what));
    };
    Entry entry;
    Field field = Field::None;
    // Closes the pending entry, and does nothing but reset when no msgid was seen. A bad entry has
    // been reported already and is dropped quietly. The header, with its empty id, is skipped, as
    // are fuzzy, plural and untranslated entries.
    auto finish = [&] {
        if (entry.hasId && !entry.bad) {
            if (!entry.hasStr) {
                report(entry.line, "entry without msgstr");
            } else if (!entry.id.empty() && !entry.str.empty() && !entry.fuzzy && !entry.plural) {
                // The same key in two contexts would be two terms for one
                // lookup; the first stays, as a duplicate is a translator's slip.
                if (!catalog.mTerms.emplace(entry.id, entry.str).second)
                    report(entry.line, fmt::format("duplicate term \"{}\"", entry.id));
            }
        }
        // Resetting line to 0 lets the next entry record its own first line for messages.
        entry = Entry{};
        field = Field::None;
    };

    int lineNo = 0;
    size_t pos = 0;
    // The bound includes text.size(), so empty text and text after a final newline give one empty
    // line, which is skipped. For "a\n" pos goes 0, 2, 3, and 3 ends the loop.
    while (pos <= text.size()) {
        const size_t end = text.find('\n', pos);
        std::string_view line = Trim(text.substr(pos, end == std::string_view::npos ? text.size() - pos : end - pos));
        pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
        ++lineNo;
        // A UTF-8 byte order mark would otherwise keep the first line from matching a keyword or a
        // comment.
        if (lineNo == 1 && line.substr(0, 3) == "\xEF\xBB\xBF") line.remove_prefix(3);
        if (line.empty()) continue;
        if (line.front() == '#') {
            // A comment after a finished entry starts the next one.
            if (entry.hasStr) finish();
            // The flag stands above the entry it describes, so the finished entry has to be closed
            // first or it would take the flag itself.
            if (line.substr(0, 2) == "#," && line.find("fuzzy") != std::string_view::npos) entry.fuzzy = true;
            continue;
        }
        // Requires a blank or the line's end after the word, so "msgid" does not match
        // "msgid_plural". msgstr is tested by prefix instead because an index such as "[0]" may
        // follow directly.
        auto keyword = [&](std::string_view word) {
            return line.substr(0, word.size()) == word &&
                   (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
        };
        std::string_view rest;
        Field next = Field::None;
        if (keyword("msgctxt")) {
            next = Field::Ctxt, rest = line.substr(7);
        } else if (keyword("msgid_plural")) {
            next = Field::IdPlural, rest = line.substr(12);
        } else if (keyword("msgid")) {
            next = Field::Id, rest = line.substr(5);
        } else if (line.substr(0, 6) == "msgstr") {
            next = Field::Str, rest = line.substr(6);
            if (!rest.empty() && rest.front() == '[') {
                const size_t close = rest.find(']');
                // Without a closing bracket rest becomes empty, which Unquote then refuses as
                // malformed.
                rest = close == std::string_view::npos ? std::string_view{} : rest.substr(close + 1);
                entry.plural = true;
            }
        } else if (line.front() == '"') {
            if (field == Field::None) {
                report(lineNo, "text outside an entry");
                continue;
            }
            auto s = Unquote(line);
            if (!s) {
                report(lineNo, "malformed string");
                entry.bad = true;
                continue;
            }
            // Pieces are joined with nothing between them: msgid "" followed by "ab" and "cd"
            // gives abcd. Continued plural ids are checked for form but not kept.
            if (field == Field::Ctxt) entry.ctxt += *s;
            else if (field == Field::Id) entry.id += *s;
            else if (field == Field::Str) entry.str += *s;
            continue;
        } else {
            report(lineNo, fmt::format("unknown keyword in \"{}\"", line));
            // Between entries the stray line spoils nothing; inside one it
            // spoils that entry.
            if (entry.hasStr) finish();
            else if (entry.hasId) entry.bad = true;
            continue;
        }
        // After a msgstr, a new msgctxt or msgid opens the next entry. A msgctxt after a msgid
        // does so too, and finish then reports the missing msgstr.
        if ((next == Field::Ctxt || next == Field::Id) && (entry.hasStr || (next == Field::Ctxt && entry.hasId)))
            finish();
        if (next == Field::Id && entry.hasId) {
            report(lineNo, "second msgid in one entry");
            entry.bad = true;
        }
        if (next == Field::Str && !entry.hasId) {
            report(lineNo, "msgstr without msgid");
            entry.bad = true;
        }
        auto s = Unquote(Trim(rest));
        if (!s) {
            report(lineNo, "malformed string");
            entry.bad = true;
        }
        if (entry.line == 0) entry.line = lineNo;
        // Set even when the string was malformed, so continuation lines stay with the bad entry
        // instead of being reported as text outside one.
        field = next;
        const std::string value = s ? *s : std::string{};
        if (next == Field::Ctxt) entry.ctxt = value;
        else if (next == Field::Id) entry.id = value, entry.hasId = true;
        else if (next == Field::IdPlural) entry.plural = true;
        else if (next == Field::Str) {
            if (!entry.hasStr) entry.str = value;
            entry.hasStr = true;
        }
    }
    // The last entry has no following line to close it.
    finish();
    return catalog;
}

// The map's transparent comparison looks the view up without building a string. The pointer stays
// valid while this catalogue keeps the term.
const std::string* PoCatalog::Find(std::string_view key) const {
    auto it = mTerms.find(key);
    return it == mTerms.end() ? nullptr : &it->second;
}

std::vector<std::string> PoCatalog::Merge(const PoCatalog& other) {
    std::vector<std::string> clashes;
    // emplace leaves an existing text untouched and reports false, so clashes come back in key
    // order.
    for (const auto& [key, text] : other.mTerms)
        if (!mTerms.emplace(key, text).second) clashes.push_back(key);
    return clashes;
}

} // namespace Engine
