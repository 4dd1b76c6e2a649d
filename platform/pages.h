// Work buffers from the system's page allocator.
#pragma once

#include <cstdint>
#include <memory>

// Zero-filled pages, or null when they can't be had. A size of 0 can't be had.
void* AllocatePages(size_t bytes);
void FreePages(void* pages);

struct PageDeleter {
  void operator()(void* pages) const { FreePages(pages); }
};

template <class T>
using Pages = std::unique_ptr<T[], PageDeleter>;

// Half of a 32-bit address space: no larger block exists, and offsets into a smaller one fit an int.
constexpr int64_t kMaxBufferBytes = INT32_MAX;

// Every buffer is sized here: whole rows of `rowLength` elements, counted in 64 bits.
// Null when the buffer would be empty or larger than `maxBytes`, or when memory has run out.
template <class T>
Pages<T> AllocateRows(int64_t rows, int64_t rowLength, int64_t maxBytes = kMaxBufferBytes) {
  constexpr int64_t kElementBytes = sizeof(T);
  if (rows <= 0 || rowLength <= 0 || rowLength > maxBytes / kElementBytes / rows) return nullptr;
  return Pages<T>(static_cast<T*>(AllocatePages(size_t(rows * rowLength * kElementBytes))));
}

template <class T>
Pages<T> AllocateArray(int64_t count) {
  return AllocateRows<T>(1, count);
}
