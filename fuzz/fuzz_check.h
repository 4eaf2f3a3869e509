#pragma once
// Invariant checks of the fuzz entry points: a broken invariant stops the run with a message,
// which libFuzzer (and the corpus replay) then reports as a crash with the input that caused it.

#include <cstdio>
#include <cstdlib>

namespace decor::fuzz {

inline void Check(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "fuzz invariant broken: %s\n", What);
  std::abort();
}

}  // namespace decor::fuzz
