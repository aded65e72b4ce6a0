// Writes one benchmark input: generate KIND COUNT SEED FILE.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "inputs.hpp"

// Builds the whole input in memory with make_input before opening FILE, so a usage error or
// unknown kind exits with 2 and leaves an existing file untouched.
int main(int argc, char** argv) {
  if (argc != 5) {
    (void)std::fprintf(stderr, "usage: generate KIND COUNT SEED FILE\n");
    return 2;
  }
  const std::string contents =
      daybook_bench::make_input(argv[1], std::strtoull(argv[2], nullptr, 10),
                                std::strtoull(argv[3], nullptr, 10));
  if (contents.empty()) {
    (void)std::fprintf(stderr, "generate: unknown kind: %s\n", argv[1]);
    return 2;
  }
  std::FILE* file = std::fopen(argv[4], "wb");
  // The result of fclose counts too: buffered bytes may be written only then, so a full disk can
  // first show here.
  if (file == nullptr ||
      std::fwrite(contents.data(), 1, contents.size(), file) !=
          contents.size() ||
      std::fclose(file) != 0) {
    std::perror(argv[4]);
    return 1;
  }
  return 0;
}
