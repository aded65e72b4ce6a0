// The libFuzzer program of every day's targets, built once: a link named
// fuzz_dayNN or fuzz_dayNN_large to it runs that target (check_target),
// by the name it is started with. Days 3 to 25 take their examples from
// the project's folder, which the build names in DAYBOOK_SOURCE_DIR.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "day_fuzz.hpp"
#include "fuzzed_days.hpp"

namespace {

daybook_fuzz::day_target chosen;

}  // namespace

// libFuzzer's signature, which may change the arguments; these are only
// read.
// NOLINTNEXTLINE(readability-non-const-parameter)
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string program =
      *argc > 0 ? std::filesystem::path((*argv)[0]).filename().string() : "";
  const std::string_view name = program;
  std::optional<daybook_fuzz::day_target> target;
  if (name.starts_with("fuzz_"))
    target = daybook_fuzz::target_named(name.substr(5), DAYBOOK_SOURCE_DIR);
  if (!target) {
    (void)std::fprintf(stderr,
                       "%s: start this program as fuzz_dayNN or "
                       "fuzz_dayNN_large, a solved day's target\n",
                       program.c_str());
    std::exit(2);
  }
  chosen = std::move(*target);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  daybook_fuzz::check_target(
      chosen, std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
