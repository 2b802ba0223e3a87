#pragma once

#include <cstdio>
#include <cstdlib>

namespace vs::fuzz {

// A property that must hold for every input. A broken one aborts, which libFuzzer reports as
// a crash and saves the input that caused it.
inline void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace vs::fuzz
