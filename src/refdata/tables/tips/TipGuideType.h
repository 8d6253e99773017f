/*
 * Pairs each feature window with the text name for it, which RefTipGuide goes through when it
 * reads its TipGuideType column.
 */
#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

namespace Kiln {

// The feature window a guide tip points to.
enum class TipGuideType : int32_t { Research = 0, Achievement = 1, Mission = 2, Shop = 3, Spin = 4 };

} // namespace Kiln

// Stands outside Kiln because a specialisation has to be declared in a namespace that encloses the
// template's own.
template <>
struct Tallow::EnumNames<Kiln::TipGuideType> {
    // A new enum value needs its entry here too. There is no None: a value-initialised
    // TipGuideType is 0, which is Research.
    static constexpr Tallow::EnumEntry<Kiln::TipGuideType> kEntries[] = {
        {Kiln::TipGuideType::Research, "Research"},
        {Kiln::TipGuideType::Achievement, "Achievement"},
        {Kiln::TipGuideType::Mission, "Mission"},
        {Kiln::TipGuideType::Shop, "Shop"},
        {Kiln::TipGuideType::Spin, "Spin"},
    };
};
static_assert(Tallow::EnumNamesAreValid<Kiln::TipGuideType>());
