// Memory tuning shared by the toolkit and the solved days. Not part of what a
// day author needs: nothing here changes a result, only how fast it comes.
#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace daybook::tuning {

// Asks the system to back a large block with huge pages, where it offers
// them: filling a list of hundreds of megabytes then costs a few hundred page
// faults instead of a hundred thousand (first touch runs at about 7 GB/s
// instead of 1.2 GB/s on the development machine). Does nothing for small
// blocks.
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

// A block of `count` uninitialised values, for a buffer that is written
// before it is read, backed by huge pages where that helps.
template <typename T>
std::unique_ptr<T[]> allocate_block(std::size_t count) {
  auto block = std::make_unique_for_overwrite<T[]>(count);
  prefer_huge_pages(block.get(), count * sizeof(T));
  return block;
}

// Reserves room for `count` entries, preferring huge pages for a large list.
template <typename T>
void reserve_list(std::vector<T>& list, std::size_t count) {
  list.reserve(count);
  prefer_huge_pages(list.data(), count * sizeof(T));
}

}  // namespace daybook::tuning
