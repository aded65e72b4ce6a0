// Runs a fuzz target's check on the files of its corpus, so that the
// corpora also serve as tests in builds without libFuzzer.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace daybook_fuzz {

// Runs `check` once on the bytes of each file that `paths` names, and of
// each regular file in a folder that it names, and prints how many it ran.
// Returns the exit status: 0, or 1 when there was none to run. A file that
// cannot be read counts as empty.
int replay(std::span<char* const> paths,
           const std::function<void(std::string_view)>& check);

}  // namespace daybook_fuzz
