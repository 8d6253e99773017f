#include "platform/routine/RoutineFramePool.h"

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KILN_ROUTINE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KILN_ROUTINE_POOL 0
#endif
#endif
#ifndef KILN_ROUTINE_POOL
#define KILN_ROUTINE_POOL 1
#endif

namespace Engine {

namespace {

// Sizes in steps of 64 bytes up to 1 KiB; larger frames are rare and go to
// the heap. At most kKeep blocks of a size wait, so a burst of routines does
// not hold its memory for good.
constexpr std::size_t kStep = 64;
constexpr std::size_t kSizes = 16;
constexpr std::uint32_t kKeep = 256;

struct FreeBlock {
    FreeBlock* next;
};

// Plain zero-initialised arrays: nothing to construct first or destroy last,
// so a routine freed while the program ends finds them intact.
FreeBlock* sFree[kSizes] = {};
std::uint32_t sFreeCount[kSizes] = {};

std::size_t SizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

} // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t c = SizeClass(size);
    if (!KILN_ROUTINE_POOL || c >= kSizes) return ::operator new(size);
    if (FreeBlock* block = sFree[c]) {
        sFree[c] = block->next;
        --sFreeCount[c];
        return block;
    }
    return ::operator new((c + 1) * kStep);
}

void RoutineFramePool::Free(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    const std::size_t c = SizeClass(size);
    if (!KILN_ROUTINE_POOL || c >= kSizes || sFreeCount[c] >= kKeep) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = sFree[c];
    sFree[c] = free;
    ++sFreeCount[c];
}

} // namespace Engine
