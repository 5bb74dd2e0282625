#pragma once

// Replaces the global operator new, and malloc, calloc and realloc, with
// versions that count their calls, so that a test or a benchmark can show
// that some code allocates nothing, whether the allocation is made by our
// code, the standard library or Qt. Include it in exactly one source file of
// a program. Under a sanitizer, which brings its own allocator, only
// operator new is counted.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace counting_new {
inline std::atomic<long> allocations{0};
} // namespace counting_new

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ORBIVELLE_COUNTS_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ORBIVELLE_COUNTS_MALLOC 0
#endif
#endif
#ifndef ORBIVELLE_COUNTS_MALLOC
#define ORBIVELLE_COUNTS_MALLOC 1
#endif

#if ORBIVELLE_COUNTS_MALLOC
// glibc's own allocator under its internal names: the replacements below
// count, then hand over to it, so every block still comes from one heap.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size)
{
    ++counting_new::allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++counting_new::allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    ++counting_new::allocations;
    return __libc_realloc(block, size);
}

void free(void* block)
{
    __libc_free(block);
}
}

void* operator new(std::size_t size)
{
    // Counted once, by malloc.
    if (void* p = malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
#else
void* operator new(std::size_t size)
{
    ++counting_new::allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
#endif

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
