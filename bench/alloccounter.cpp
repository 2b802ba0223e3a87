#include "alloccounter.h"

#include <atomic>
#include <cstddef>

// The C library's allocator under its internal names; our malloc, calloc and realloc count a
// call and pass it on. free, memalign and the rest stay the C library's own. The benchmark
// program defines these for itself only: nothing of the program links this file.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<std::uint64_t> allocations{0};

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

namespace vs::bench {

std::uint64_t heapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace vs::bench
