#pragma once

#include <cstdint>

namespace vs::bench {

// Number of heap blocks handed out so far by malloc, calloc and realloc in this process (C++'s
// operator new and Qt's containers end in malloc). The benchmark program counts them by
// providing its own malloc, which passes every call on to the C library's allocator.
std::uint64_t heapAllocations();

}  // namespace vs::bench
