#pragma once

#include <cstddef>

namespace Engine {

// Memory for routine frames and their scheduler records. A product climbing
// the stair starts a routine for every step, so several come and go each
// frame; freed blocks are kept by size and handed out again instead of going
// back to the heap. Single-threaded, like the routines. Under the address
// sanitizer every block goes to the heap, so that a use after free is caught.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // For std::allocate_shared.
    template <typename T>
    struct Allocator {
        using value_type = T;
        Allocator() = default;
        template <typename U>
        Allocator(const Allocator<U>&) noexcept {}
        T* allocate(std::size_t n) { return static_cast<T*>(RoutineFramePool::Allocate(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) noexcept { RoutineFramePool::Free(p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const Allocator<U>&) const noexcept {
            return true;
        }
    };
};

} // namespace Engine
