/*
 * The stages of a coin's trip, stepped through by FloorCoin::Update.
 */
#pragma once

#include <cstdint>

/* After InPipe a coin takes either Drop, with the car away, or IntoCar and then Wait; None is a
   cleared coin. */
enum class CoinState : int32_t { None = 0, Throw = 1, InPipe = 2, Drop = 3, IntoCar = 4, Wait = 5 };
