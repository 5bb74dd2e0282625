#pragma once

// Replaces the global operator new with one that counts its calls, so that a
// test or a benchmark can show that some code allocates nothing. Include it
// in exactly one source file of a program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace counting_new {
inline std::atomic<long> allocations{0};
} // namespace counting_new

void* operator new(std::size_t size)
{
    ++counting_new::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
