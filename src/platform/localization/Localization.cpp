/*
 * Loads the language list and turns a key into shown text. Load rebuilds the list from one
 * resource folder, and Catalog reads a language's terms on first demand through ReadCatalog, which
 * merges the feature folders into the shared file. Lookups go through FindTerm to Catalog, so even
 * a const query may read resources and fill the mutable map. Changes bump mRevision, which lets
 * readers poll for staleness, while listeners run only from SetCurrentLanguage.
 */
#include "platform/localization/Localization.h"

#include "platform/Log.h"
#include "platform/ResourceStore.h"

#include <algorithm>

namespace Engine {

namespace {

// Empty cells are kept, so a trailing tab gives an empty last cell and an empty line gives one
// empty cell. "English\ten\ttrue" gives three cells. The views point into line and must not
// outlive its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (true) {
        const size_t tab = line.find('\t', pos);
        out.push_back(line.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos));
        if (tab == std::string_view::npos) break;
        pos = tab + 1;
    }
    return out;
}

// Codes name files, so only letters, digits, '_' and '-' pass.
bool IsSafeCode(std::string_view code) {
    // The code is appended to a folder path, so a slash or a dot must not get through; an empty
    // code would name the folder itself.
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

bool Localization::Load(std::string_view folder) {
    const std::string listPath = std::string(folder) + "/languages";
    auto list = ResourceStore::Instance().ReadText(listPath, ResourceKind::Text);
    // This return comes before anything is cleared, so a failed load leaves the earlier languages,
    // catalogues and revision as they were.
    if (!list) {
        Log::Error("Localization: no language list at {}", listPath);
        return false;
    }
    const std::string keep = mCurrent;
    // Each feature keeps its terms in a folder of its own ("<folder>/<feature>/<code>.po"),
    // read after the shared catalogue.
    mFeatures = ResourceStore::Instance().SubFolders(folder);
    mFolder = std::string(folder);
    mLanguages.clear();
    mCatalogs.clear();
    int lineNo = 0;
    size_t pos = 0;
    while (pos < list->size()) {
        const size_t end = list->find('\n', pos);
        std::string_view line(list->data() + pos, (end == std::string::npos ? list->size() : end) - pos);
        // Steps past the newline, or to the end when the last line has none, which ends the loop.
        // In "a\nb" the line starts are 0 and 2, then pos becomes 3, the size.
        pos = end == std::string::npos ? list->size() : end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        auto cells = SplitTabs(line);
        // The count is tested first because the later tests index cells 0 to 2. A refused line is
        // skipped on its own and the rest of the list still loads.
        if (cells.size() < 3 || cells.size() > 4 || cells[0].empty() || !IsSafeCode(cells[1]) ||
            (cells[2] != "true" && cells[2] != "false")) {
            Log::Error("Localization: {}:{}: expected name, code, true/false and the native name separated by tabs",
                       listPath, lineNo);
            continue;
        }
        if (FindLanguage(cells[0])) {
            Log::Error("Localization: {}:{}: language \"{}\" listed twice", listPath, lineNo, cells[0]);
            continue;
        }
        mLanguages.push_back({std::string(cells[0]), std::string(cells[1]), cells[2] == "true",
                              cells.size() == 4 ? std::string(cells[3]) : std::string{}});
    }
    if (!FindLanguage(kFallbackLanguage)) Log::Error("Localization: {} lists no {}", listPath, kFallbackLanguage);
    // The fallback becomes current even when the list lacks it. Catalog then returns null and
    // lookups end at the key itself.
    mCurrent = FindLanguage(keep) ? keep : std::string(kFallbackLanguage);
    // Called for its side effect: the catalogue is read into the cache here. The log line below
    // does the same for the fallback language.
    Catalog(mCurrent);
    ++mRevision;
    Log::Info("Localization: {} languages, {} terms in {}", mLanguages.size(),
              Catalog(kFallbackLanguage) ? Catalog(kFallbackLanguage)->Size() : 0, kFallbackLanguage);
    return true;
}

// Builds a catalogue without storing it; Catalog does the caching. The shared file is parsed first
// and features are merged after it in mFeatures order, which is why shared texts win a clash.
// Resource paths carry no extension, and ".po" is added only for messages.
PoCatalog Localization::ReadCatalog(const LanguageInfo& language) const {
    const std::string poPath = mFolder + "/" + language.code;
    auto po = ResourceStore::Instance().ReadText(poPath, ResourceKind::Terms);
    if (!po) {
        Log::Error("Localization: no catalogue {}.po for {}", poPath, language.name);
        // A missing file is parsed as empty text. The empty catalogue is then cached, so the error
        // is logged once and not at every lookup.
        po = std::string{};
    }
    std::vector<std::string> errors;
    PoCatalog catalog = PoCatalog::Parse(*po, poPath + ".po", &errors);
    for (const auto& e : errors) Log::Error("Localization: {}", e);
    for (const auto& feature : mFeatures) {
        const std::string featurePath = mFolder + "/" + feature + "/" + language.code;
        auto featurePo = ResourceStore::Instance().ReadText(featurePath, ResourceKind::Terms);
        // A feature need not have a file for each language, so this absence is not logged.
        if (!featurePo) continue;
        errors.clear();
        PoCatalog part = PoCatalog::Parse(*featurePo, featurePath + ".po", &errors);
        for (const auto& e : errors) Log::Error("Localization: {}", e);
        for (const auto& key : catalog.Merge(part))
            Log::Error("Localization: {}.po defines \"{}\" again; the first text stays", featurePath, key);
    }
    return catalog;
}

void Localization::AddLanguage(LanguageInfo info, std::string_view poText) {
    std::vector<std::string> errors;
    PoCatalog catalog = PoCatalog::Parse(poText, info.code + ".po", &errors);
    for (const auto& e : errors) Log::Error("Localization: {}", e);
    // The name is used as the key here before info is moved from below. Replacing an existing
    // catalogue destroys its strings, so views and pointers taken from it earlier become invalid.
    mCatalogs.insert_or_assign(info.name, std::move(catalog));
    // A language already listed keeps its old code, enabled flag and native name; only its terms
    // are replaced.
    if (!FindLanguage(info.name)) mLanguages.push_back(std::move(info));
    ++mRevision;
}

void Localization::Clear() {
    mLanguages.clear();
    mCatalogs.clear();
    // With an empty folder Catalog stops reading resources, so later lookups see only what
    // AddLanguage supplies. Listeners stay registered.
    mFolder.clear();
    mFeatures.clear();
    mCurrent = kFallbackLanguage;
    ++mRevision;
}

std::vector<LanguageInfo> Localization::EnabledLanguages() const {
    std::vector<LanguageInfo> out;
    for (const auto& l : mLanguages)
        if (l.enabled) out.push_back(l);
    return out;
}

// The pointer goes into mLanguages, so Load, AddLanguage and Clear can invalidate it.
const LanguageInfo* Localization::FindLanguage(std::string_view name) const {
    for (const auto& l : mLanguages)
        if (l.name == name) return &l;
    return nullptr;
}

// A disabled language is accepted too, since only membership in the list is checked. Choosing the
// current language again succeeds without a new revision or a listener call.
bool Localization::SetCurrentLanguage(std::string_view name) {
    if (!FindLanguage(name)) {
        Log::Warning("Localization: unknown language \"{}\"; staying with {}", name, mCurrent);
        return false;
    }
    if (mCurrent == name) return true;
    mCurrent = std::string(name);
    // Read now rather than inside the first text's refresh.
    Catalog(mCurrent);
    ++mRevision;
    Log::Info("Localization: language {}", mCurrent);
    // A listener may remove itself while it runs.
    auto listeners = mListeners;
    // Iterates over the copy in token order, which is the order of registration. The count check
    // skips a listener that an earlier one removed during this run, and one added meanwhile waits
    // for the next change.
    for (auto& [token, listener] : listeners)
        if (mListeners.count(token)) listener();
    return true;
}

// Null means the language is not listed, or it has no cached catalogue and no folder to read from.
// Map nodes do not move when others are added, so returned pointers survive later reads of other
// languages.
const PoCatalog* Localization::Catalog(std::string_view language) const {
    if (auto it = mCatalogs.find(language); it != mCatalogs.end()) return &it->second;
    const LanguageInfo* info = FindLanguage(language);
    if (!info || mFolder.empty()) return nullptr;
    return &mCatalogs.emplace(info->name, ReadCatalog(*info)).first->second;
}

const std::string* Localization::FindTerm(std::string_view language, std::string_view key) const {
    const PoCatalog* catalog = Catalog(language);
    return catalog ? catalog->Find(key) : nullptr;
}

// Empty translations are not stored by the parser, so they fall through to the next step like
// missing ones. Except for the key itself, the view refers to a cached catalogue and lasts only
// until that is replaced or cleared.
std::string_view Localization::GetTermTranslation(std::string_view key) const {
    if (const std::string* s = FindTerm(mCurrent, key)) return *s;
    if (const std::string* s = FindTerm(kFallbackLanguage, key)) return *s;
    return key;
}

std::vector<std::string> Localization::MissingTerms(std::string_view language) const {
    std::vector<std::string> out;
    const PoCatalog* english = Catalog(kFallbackLanguage);
    if (!english) return out;
    const PoCatalog* other = Catalog(language);
    // A language without any catalogue misses every English key. The order comes from the sorted
    // term map.
    for (const auto& [key, text] : english->Terms())
        if (!other || !other->Find(key)) out.push_back(key);
    return out;
}

// Tokens start at 1 and count up, so a holder can use 0 for "not registered", as LocalizedText
// does.
int Localization::AddListener(Listener listener) {
    const int token = mNextToken++;
    mListeners.emplace(token, std::move(listener));
    return token;
}

void Localization::RemoveListener(int token) { mListeners.erase(token); }

} // namespace Engine
