#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One language's terms as read from a gettext PO file: msgid is the term's
// key, msgstr its text. Entries marked fuzzy and entries with an empty
// msgstr are left out, as msgfmt leaves them out of a compiled catalogue,
// so an unfinished translation falls back instead of showing nothing.
class PoCatalog {
public:
    // Reads the whole file; every malformed line is reported as
    // "<source>:<line>: <what>" in errors and the entry it belongs to is
    // dropped, the rest is kept.
    static PoCatalog Parse(std::string_view text, std::string_view source, std::vector<std::string>* errors);

    const std::string* Find(std::string_view key) const;
    // Adds other's terms; a key both hold keeps this catalogue's text and is
    // returned, so the caller can report the clash.
    std::vector<std::string> Merge(const PoCatalog& other);
    const std::map<std::string, std::string, std::less<>>& Terms() const { return mTerms; }
    size_t Size() const { return mTerms.size(); }

private:
    std::map<std::string, std::string, std::less<>> mTerms;
};

} // namespace Engine
