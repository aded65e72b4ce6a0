// The allocator of large blocks, shared by the toolkit and the solved days:
// uninitialised blocks, page-aligned and on huge pages where the system
// offers them, and zeroed blocks from calloc, aligned as malloc aligns. Not
// part of what a day author needs: it changes no result, only its speed.
#pragma once

#include <sys/mman.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace daybook::memory {

// Asks the system to back a large block with huge pages, where it offers
// them: filling hundreds of megabytes then costs a few hundred page faults
// instead of a hundred thousand.
inline void prefer_huge_pages(void* start, std::size_t bytes) {
  constexpr std::size_t huge_page = std::size_t{2} << 20;
  const std::size_t misalignment =
      reinterpret_cast<std::uintptr_t>(start) % huge_page;
  const std::size_t skip = misalignment == 0 ? 0 : huge_page - misalignment;
  if (bytes < skip + 2 * huge_page) return;
  const std::size_t length = (bytes - skip) / huge_page * huge_page;
  // Only advice: where huge pages are not offered, nothing changes.
  ::madvise(static_cast<char*>(start) + skip, length, MADV_HUGEPAGE);
}

// Blocks start on a page boundary, so that the system's copy from a file
// into a block moves whole cache lines.
constexpr std::size_t block_alignment = 4096;

// The one deleter of every block, however it was allocated: aligned_alloc
// and calloc both hand out what free takes back.
struct free_block {
  void operator()(void* block) const { std::free(block); }
};

template <typename T>
using block = std::unique_ptr<T[], free_block>;

// A block of `count` uninitialised values, for a buffer written before it
// is read. Throws std::bad_alloc when there is no room.
template <typename T>
block<T> allocate_block(std::size_t count) {
  static_assert(std::is_trivial_v<T>);
  if (count > SIZE_MAX / sizeof(T) - block_alignment) throw std::bad_alloc();
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t bytes = (count * sizeof(T) + block_alignment - 1) /
                            block_alignment * block_alignment;
  void* const memory = std::aligned_alloc(block_alignment, bytes);
  if (memory == nullptr) throw std::bad_alloc();
  prefer_huge_pages(memory, bytes);
  return block<T>(static_cast<T*>(memory));
}

// A block of `count` zeros, which calloc has from the system already zeroed
// and touches only where it is written, where a zero-filled vector would
// write it all at once. Throws std::bad_alloc when there is no room.
template <typename T>
block<T> allocate_zeroed_block(std::size_t count) {
  static_assert(std::is_trivial_v<T>);
  void* const memory = std::calloc(count, sizeof(T));
  if (memory == nullptr) throw std::bad_alloc();
  return block<T>(static_cast<T*>(memory));
}

// Moves the first `used` bytes of `buffer` into a new block of `capacity`.
inline void grow_block(block<char>& buffer, std::size_t used,
                       std::size_t capacity) {
  assert(used <= capacity);
  block<char> larger = allocate_block<char>(capacity);
  std::memcpy(larger.get(), buffer.get(), used);
  buffer = std::move(larger);
}

// Reserves room for `count` entries, preferring huge pages for a large list.
template <typename T>
void reserve_list(std::vector<T>& list, std::size_t count) {
  list.reserve(count);
  prefer_huge_pages(list.data(), count * sizeof(T));
}

}  // namespace daybook::memory
