#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace Engine {

// The name table of an enumeration that templates name by member. Specialise
// next to the enumeration, once:
//
//     template <> struct Engine::EnumNames<Align> {
//         static std::span<const std::pair<std::string_view, Align>> Table();
//     };
template <typename E>
struct EnumNames;

} // namespace Engine
