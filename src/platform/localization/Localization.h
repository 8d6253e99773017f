#pragma once

#include "platform/localization/PoCatalog.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// One entry of the language list: the name the game stores ("English",
// "Chinese"), the catalogue's file name ("en", "zh_CN"), whether players may
// pick it, and the language's name for itself in its own script ("简体中文"),
// which a language picker shows whatever the current language is. A list
// line without that name shows the stored one.
struct LanguageInfo {
    LanguageInfo() = default;
    LanguageInfo(std::string aName, std::string aCode, bool aEnabled = true, std::string aNativeName = {})
        : name(std::move(aName)), code(std::move(aCode)), enabled(aEnabled), nativeName(std::move(aNativeName)) {}

    std::string name;
    std::string code;
    bool enabled = true;
    std::string nativeName;

    const std::string& ShownName() const { return nativeName.empty() ? name : nativeName; }
};

// The game's terms by key. The list of languages and one PO catalogue per
// language are read from a resource folder; the current language can change
// at any time and every listener hears of it, so shown texts follow without
// a restart. A term the current language lacks falls back to English, and a
// key English lacks too is shown as it stands: a fixed text passed as its
// own key still reads right.
class Localization {
public:
    static constexpr const char* kFallbackLanguage = "English";

    static Localization& Instance();

    // Reads "<folder>/languages" (name, code, enabled and optionally the
    // native name per line, tab separated), "<folder>/<code>.po" for each and then "<folder>/<feature>/<code>.po"
    // of every feature folder, in name order (a key defined twice keeps its
    // first text and is logged). Problems are logged with
    // file and line; what could be read stays usable. Loading again replaces
    // everything but keeps the current language when it still exists.
    // Only English and the current language are read at once; another
    // language's catalogue is read when it is first needed (chosen, or asked
    // for its terms) and then kept, so texts handed out stay valid.
    bool Load(std::string_view folder);
    // For tests and tools: one language from text already in memory.
    void AddLanguage(LanguageInfo info, std::string_view poText);
    void Clear();

    const std::vector<LanguageInfo>& Languages() const { return mLanguages; }
    // Enabled languages only, in list order: what a language picker offers.
    std::vector<LanguageInfo> EnabledLanguages() const;
    const LanguageInfo* FindLanguage(std::string_view name) const;

    const std::string& CurrentLanguage() const { return mCurrent; }
    // Unknown names are refused (logged) and change nothing.
    bool SetCurrentLanguage(std::string_view name);

    // The text of key in the current language, else English, else the key
    // itself (then the view is the caller's own string).
    std::string_view GetTermTranslation(std::string_view key) const;
    // The text of key in one language only; null when that catalogue lacks it.
    const std::string* FindTerm(std::string_view language, std::string_view key) const;
    bool HasTerm(std::string_view key) const { return FindTerm(kFallbackLanguage, key) != nullptr; }
    // English keys a language has no text for, sorted.
    std::vector<std::string> MissingTerms(std::string_view language) const;

    // Listeners run after each change of the current language.
    using Listener = std::function<void()>;
    int AddListener(Listener listener);
    void RemoveListener(int token);

    // Counts changes, so a text can tell cheaply whether it is stale.
    unsigned Revision() const { return mRevision; }

private:
    // Read on first use for a language of the loaded list.
    const PoCatalog* Catalog(std::string_view language) const;
    PoCatalog ReadCatalog(const LanguageInfo& language) const;

    std::vector<LanguageInfo> mLanguages;
    // By language name; filled as languages are needed.
    mutable std::map<std::string, PoCatalog, std::less<>> mCatalogs;
    // Where Load found the list, and its feature folders; empty without one.
    std::string mFolder;
    std::vector<std::string> mFeatures;
    std::string mCurrent = kFallbackLanguage;
    std::map<int, Listener> mListeners;
    int mNextToken = 1;
    unsigned mRevision = 0;
};

} // namespace Engine
