/*
 * Asks fontconfig for the installed font nearest to each family name. Match answers one name,
 * Lookup answers a list under a single loaded configuration, and FindAll takes the answer of a
 * fitting Prefetch or else calls Lookup itself. The one pending lookup is shared by the whole
 * process, and its mutex guards both the future and the list of families it belongs to.
 */
#include "backend/ui/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <future>
#include <mutex>
#include <system_error>

namespace Engine {

bool FontMatch::IsExact() const {
    // Lengths count too, so "arial" equals "Arial" but not "Arial Black". The cast is needed
    // because tolower is undefined for negative values, which bytes of UTF-8 names can be.
    return std::equal(family.begin(), family.end(), requestedFamily.begin(), requestedFamily.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                  std::tolower(static_cast<unsigned char>(b)); });
}

namespace {

std::optional<FontMatch> Match(FcConfig* config, const std::string& family) {
    std::optional<FontMatch> result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions have to come before FcFontMatch: the first applies the configuration's
    // rules, such as aliases, and the second fills in what the pattern still leaves open.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &status);
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            FontMatch found;
            found.requestedFamily = family;
            // The strings belong to the match pattern, so they are copied before it is destroyed.
            found.file = reinterpret_cast<const char*>(file);
            if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch && matchedFamily)
                found.family = reinterpret_cast<const char*>(matchedFamily);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) found.index = index;
            result = std::move(found);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}

using Matches = std::vector<std::optional<FontMatch>>;

Matches Lookup(const std::vector<std::string>& families) {
    // Sized up front, so a failed load still returns one empty entry per family.
    Matches found(families.size());
    // Loading fontconfig's configuration and caches is most of the cost of
    // a lookup: once for all the families.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    for (size_t i = 0; i < families.size(); ++i) found[i] = Match(config, families[i]);
    FcConfigDestroy(config);
    return found;
}

// A lookup started ahead of its FindAll. Each lookup loads a configuration
// of its own, so it may run beside any other.
struct Prefetched {
    std::mutex mutex;
    std::vector<std::string> families;
    std::future<Matches> matches;
};

Prefetched& Ahead() {
    static Prefetched ahead;
    return ahead;
}

} // namespace

std::optional<FontMatch> FontLocator::Find(const std::string& family) { return FindAll({family}).front(); }

std::vector<std::optional<FontMatch>> FontLocator::FindAll(const std::vector<std::string>& families) {
    Prefetched& ahead = Ahead();
    std::future<Matches> matches;
    {
        std::lock_guard lock(ahead.mutex);
        // Moving the future out means an answer serves one call only; a later call for the same
        // list looks up again. A different list leaves the pending answer in place.
        if (ahead.matches.valid() && ahead.families == families) matches = std::move(ahead.matches);
    }
    // Waits outside the lock, so a lookup still running does not hold up other callers.
    return matches.valid() ? matches.get() : Lookup(families);
}

void FontLocator::Prefetch(const std::vector<std::string>& families) {
    Prefetched& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    try {
        // Replacing a lookup that is still running waits for it, as futures from std::async do.
        // The families are stored only after the start succeeded, so a failed start does not pair
        // the new list with an older answer.
        ahead.matches = std::async(std::launch::async, Lookup, families);
        ahead.families = families;
    } catch (const std::system_error&) {
        // No thread to spare: FindAll looks up as usual.
    }
}

} // namespace Engine
