#include "newcount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> news{0};
std::atomic<int> counters{0};

}  // namespace

// The replaceable allocation functions; new[] and the sized deletes reach these by default.
void* operator new(std::size_t size) {
    if (counters.load() > 0) {
        ++news;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace vs::test {

NewCount::NewCount() : m_start(::news.load()) {
    ++counters;
}

NewCount::~NewCount() {
    --counters;
}

long NewCount::news() const {
    return ::news.load() - m_start;
}

}  // namespace vs::test
