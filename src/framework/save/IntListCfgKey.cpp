/*
 * Keeps a list of integers as one comma-joined text in LocalSave. Saving goes through Join and
 * loading through Parse, with LoadVal choosing the default list before any parsing.
 */
#include "framework/save/IntListCfgKey.h"

#include "framework/save/LocalSave.h"
#include "framework/save/NumberText.h"

#include <charconv>
#include <utility>

namespace Tallow {

IntListCfgKey::IntListCfgKey(std::string key, std::vector<int32_t> defaultVal)
    : CfgKey(std::move(key), std::move(defaultVal)) {
    Load();
}

std::string IntListCfgKey::Join(const std::vector<int32_t>& list) {
    std::string text;
    // The longest element, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char digits[16];
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text.append(digits, std::to_chars(digits, digits + sizeof digits, list[i]).ptr);
    }
    return text;
}

std::vector<int32_t> IntListCfgKey::Parse(std::string_view text) {
    std::vector<int32_t> list;
    size_t start = 0;
    while (true) {
        size_t at = text.find(',', start);
        // On the last piece the length is npos, which takes the rest of the text. "4,x,6" gives 4
        // and 6.
        if (auto v = NumberText::ParseInt(text.substr(start, at == std::string_view::npos ? at : at - start)))
            list.push_back(*v);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return list;
}

void IntListCfgKey::SaveVal(const std::string& key, const std::vector<int32_t>& val) {
    LocalSave::SetString(key, Join(val));
}

std::vector<int32_t> IntListCfgKey::LoadVal(const std::string& key, const std::vector<int32_t>& defaultVal) {
    auto text = LocalSave::FindString(key);
    // Text with content but no valid integer, such as "x", still goes to Parse and gives an empty
    // list, not the default.
    if (!text || NumberText::Trim(*text).empty()) return defaultVal;
    return Parse(*text);
}

} // namespace Tallow
