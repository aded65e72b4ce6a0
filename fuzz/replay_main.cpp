// The replay of one libFuzzer target's corpus: each file named on the
// command line, or in a folder named there, goes to the target's
// LLVMFuzzerTestOneInput.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "replay.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size);

int main(int argc, char** argv) {
  const std::span<char* const> paths(argv + 1,
                                     static_cast<std::size_t>(argc - 1));
  return daybook_fuzz::replay(paths, [](std::string_view input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()),
                           input.size());
  });
}
