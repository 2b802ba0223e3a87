#pragma once

#include <cstddef>

namespace vs::soak {

// The bytes the program holds on the heap right now: what the sanitizer's allocator counts as
// in use in a sanitizer build (freed blocks waiting in its quarantine do not count), glibc's
// count of allocated bytes otherwise. Unlike the resident size it does not grow with the
// quarantine, so a rise over a long run means memory that is never given back.
std::size_t liveHeapBytes();

}  // namespace vs::soak
