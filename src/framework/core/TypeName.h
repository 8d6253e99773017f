#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Tallow {

namespace Detail {

// The compiler spells the template argument inside the signature of this
// function, which gives the source spelling of a class name at no run-time
// cost.
template <typename T>
constexpr std::string_view RawTypeName() {
    std::string_view sig = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    size_t begin = sig.find(marker);
    if (begin == std::string_view::npos) return sig;
    begin += marker.size();
    size_t end = sig.find_first_of(";]", begin);
    return sig.substr(begin, end - begin);
}

// Drops every namespace qualifier, also inside template arguments.
inline std::string StripNamespaces(std::string_view raw) {
    std::string out;
    out.reserve(raw.size());
    size_t segmentStart = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            out.resize(segmentStart);
            ++i;
            continue;
        }
        out.push_back(c);
        if (c == '<' || c == ',' || c == ' ' || c == '>') segmentStart = out.size();
    }
    return out;
}

} // namespace Detail

// The simple class name of T, without namespaces: "CoinMgr" for
// Kiln::CoinMgr, "Launch<GameLaunch>" for Tallow::Launch<Kiln::GameLaunch>.
// Used where the game shows or logs a class name (singleton diagnostics,
// scene object names, pool errors).
template <typename T>
std::string TypeName() {
    return Detail::StripNamespaces(Detail::RawTypeName<T>());
}

// The same for a run-time type, e.g. typeid(*object).
inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    if (status != 0 || !demangled) return type.name();
    return Detail::StripNamespaces(demangled.get());
}

} // namespace Tallow
