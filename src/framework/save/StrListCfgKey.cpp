/*
 * Keeps a list of strings as one text in LocalSave, joined with kSeparator on saving and split at
 * it on loading.
 */
#include "framework/save/StrListCfgKey.h"

#include "framework/save/LocalSave.h"

#include <utility>

namespace Tallow {

StrListCfgKey::StrListCfgKey(std::string key, std::vector<std::string> defaultVal)
    : CfgKey(std::move(key), std::move(defaultVal)) {
    Load();
}

std::string StrListCfgKey::Join(const std::vector<std::string>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += kSeparator;
        text += list[i];
    }
    return text;
}

std::vector<std::string> StrListCfgKey::Split(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // Scans left to right and resumes just past each separator, so "a,,,,b" gives "a", an empty
    // string and "b".
    for (size_t at; (at = text.find(kSeparator, start)) != std::string_view::npos; start = at + kSeparator.size())
        pieces.emplace_back(text.substr(start, at - start));
    // The rest is added even when empty, so the result has at least one element.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void StrListCfgKey::SaveVal(const std::string& key, const std::vector<std::string>& val) {
    LocalSave::SetString(key, Join(val));
}

std::vector<std::string> StrListCfgKey::LoadVal(const std::string& key, const std::vector<std::string>& defaultVal) {
    auto text = LocalSave::FindString(key);
    // Stored empty text counts as present and goes to Split; the default is not used.
    return text ? Split(*text) : defaultVal;
}

} // namespace Tallow
