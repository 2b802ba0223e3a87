#include "heapgauge.h"

#if defined(__SANITIZE_ADDRESS__)
#define VS_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VS_SOAK_ASAN 1
#endif
#endif

#if defined(VS_SOAK_ASAN)
// Part of the sanitizer runtime's interface (sanitizer/allocator_interface.h, which GCC does
// not install).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace vs::soak {

std::size_t liveHeapBytes() {
#if defined(VS_SOAK_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace vs::soak
