/*
 * Defines the states a product cycles through, InSpline, WaitStair, ReadyClimb and Climbing, then
 * back to ReadyClimb for the next stair or InSpline after the last, plus their name table.
 */
#pragma once

#include "framework/save/EnumNames.h"

#include <cstdint>

enum class ProductState : int32_t { None = 0, InSpline = 1, WaitStair = 2, ReadyClimb = 3, Climbing = 4 };

template <>
struct Tallow::EnumNames<ProductState> {
    static constexpr Tallow::EnumEntry<ProductState> kEntries[] = {
        {ProductState::None, "None"},           {ProductState::InSpline, "InSpline"},
        {ProductState::WaitStair, "WaitStair"}, {ProductState::ReadyClimb, "ReadyClimb"},
        {ProductState::Climbing, "Climbing"},
    };
};
static_assert(Tallow::EnumNamesAreValid<ProductState>());
