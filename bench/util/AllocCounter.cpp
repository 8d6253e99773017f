/*
 * Replaces the global operator new and delete with malloc and free, and counts each call to new in
 * an atomic that BenchAllocCount reads. The array form forwards to the single one, so it counts
 * once.
 */
#include "AllocCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> gAllocs{0};
}

uint64_t BenchAllocCount() { return gAllocs.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for running out of memory below.
    if (size == 0) size = 1;
    if (void* p = std::malloc(size)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return operator new(size); }

void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
