#pragma once

#include <string>

namespace Engine {

// A shared library opened at run time rather than linked, so a run that
// never needs it never maps it and what it pulls in. It stays loaded for the
// rest of the process (its calls are kept in tables that live as long).
class SharedLibrary {
public:
    // Opens the library by its runtime name (for example "libfoo.so.1"),
    // binding its own references to what the process already has.
    explicit SharedLibrary(const char* name);

    // Looks a call up by name; the first failure (of the opening or of any
    // lookup) is kept in Error().
    template <typename Fn>
    bool Resolve(const char* symbol, Fn& out) {
        out = reinterpret_cast<Fn>(Symbol(symbol));
        return out != nullptr;
    }
    // Opened and every lookup found.
    bool Ok() const { return mError.empty(); }
    const std::string& Error() const { return mError; }

private:
    void* Symbol(const char* symbol);

    std::string mName;
    void* mHandle = nullptr;
    std::string mError;
};

// A table of calls looked up in a SharedLibrary, kept for the process: the
// table when every call was found, else nothing with the reason.
template <typename Calls>
struct LoadedCalls {
    Calls calls;
    bool ok = false;
    std::string error;

    const Calls* Get(std::string* why) const {
        if (ok) return &calls;
        if (why) *why = error;
        return nullptr;
    }
    // Keeps the library's outcome in the table.
    void Take(const SharedLibrary& library) {
        ok = library.Ok();
        error = library.Error();
    }
};

} // namespace Engine
