#pragma once
// Every allocation of the process counted, so that a test or a benchmark can say how many a
// frame makes. It replaces the global operator new: include it in exactly one file of a
// binary.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace counted {
inline std::atomic<std::uint64_t> allocations{0};
}  // namespace counted

void* operator new(std::size_t size) {
  counted::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replacements pair malloc with free, which the compiler cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
