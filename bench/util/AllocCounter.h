#pragma once

#include <cstdint>

// Number of global operator new calls so far in this process. The counting
// replacement lives in AllocCounter.cpp; a program may replace operator new
// only once, so every benchmark that measures allocations uses this one.
uint64_t BenchAllocCount();
