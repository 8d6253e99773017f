/*
 * Holds the enums shared by the interface components and the draw list, with two helpers that turn
 * an anchor into fractions and the tables that map enumerators to their names. The enumerators and
 * their tables are separate lists kept in step by hand, so a change to one needs the same change
 * in the other.
 */
#pragma once

#include "platform/templates/EnumNames.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace Engine {

// Where text (or a layout's children) sits in its rectangle.
enum class TextAnchor {
    // The order is part of the contract: AnchorX and AnchorY read the value as three columns per
    // row, top row first. Inserting or reordering an entry would silently shift the positions of
    // others.
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// How an image's fill amount cuts it: from one side (horizontal, vertical) or
// as a pie swept around the centre (radial).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Shapes drawn in code, for images without a picture file.
enum class VectorSprite { None, RoundRect, Circle, Ring, Star, Check };

enum class LayoutDirection { Horizontal, Vertical };

// 0..1 along x for the anchor's column, along y (0 bottom) for its row.
inline float AnchorX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// The row is the value divided by three, turned over because y grows upwards: MiddleRight is 5, so
// row 1 gives 0.5 here, and column 2 gives 1.0 in AnchorX. LowerRight is 8, so row 2 gives 0.
inline float AnchorY(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

} // namespace Engine

// These specialisations have to be visible before the first use of EnumNames for their type, so
// they sit beside the enums.
template <>
struct Engine::EnumNames<Engine::TextAnchor> {
    static std::span<const std::pair<std::string_view, Engine::TextAnchor>> Table() {
        using A = Engine::TextAnchor;
        // Static storage matters: the returned span only points at the array, so a plain local
        // would dangle. The size is written by hand; too small a number fails to compile, while
        // too large a one leaves entries with empty names at the end.
        static constexpr std::array<std::pair<std::string_view, A>, 9> kTable{{
            {"UpperLeft", A::UpperLeft}, {"UpperCenter", A::UpperCenter}, {"UpperRight", A::UpperRight},
            {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
            {"LowerLeft", A::LowerLeft}, {"LowerCenter", A::LowerCenter}, {"LowerRight", A::LowerRight},
        }};
        return kTable;
    }
};

// A new fill method needs a row here as well as a larger array size.
template <>
struct Engine::EnumNames<Engine::FillMethod> {
    static std::span<const std::pair<std::string_view, Engine::FillMethod>> Table() {
        using F = Engine::FillMethod;
        static constexpr std::array<std::pair<std::string_view, F>, 4> kTable{
            {{"None", F::None}, {"Horizontal", F::Horizontal}, {"Vertical", F::Vertical}, {"Radial360", F::Radial360}}};
        return kTable;
    }
};

template <>
struct Engine::EnumNames<Engine::VectorSprite> {
    static std::span<const std::pair<std::string_view, Engine::VectorSprite>> Table() {
        using V = Engine::VectorSprite;
        static constexpr std::array<std::pair<std::string_view, V>, 6> kTable{{{"None", V::None},
                                                                               {"RoundRect", V::RoundRect},
                                                                               {"Circle", V::Circle},
                                                                               {"Ring", V::Ring},
                                                                               {"Star", V::Star},
                                                                               {"Check", V::Check}}};
        return kTable;
    }
};

template <>
struct Engine::EnumNames<Engine::LayoutDirection> {
    static std::span<const std::pair<std::string_view, Engine::LayoutDirection>> Table() {
        using D = Engine::LayoutDirection;
        static constexpr std::array<std::pair<std::string_view, D>, 2> kTable{
            {{"Horizontal", D::Horizontal}, {"Vertical", D::Vertical}}};
        return kTable;
    }
};
