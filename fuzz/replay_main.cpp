// Replays the committed seed corpus through both fuzz entry points, so that every test run
// re-checks the inputs that once mattered without needing libFuzzer:
//   fuzz_corpus_replay CAPTION_DIR QSTRING_DIR

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int DecorCaptionFuzzInput(const std::uint8_t* Data, std::size_t Size);
extern "C" int DecorQStringFuzzInput(const std::uint8_t* Data, std::size_t Size);

namespace {

using TEntry = int (*)(const std::uint8_t*, std::size_t);

// Runs every file of Folder through Entry in name order; returns how many ran.
int Replay(const std::filesystem::path& Folder, TEntry Entry) {
  std::vector<std::filesystem::path> Files;
  for (const auto& Item : std::filesystem::directory_iterator(Folder))
    if (Item.is_regular_file()) Files.push_back(Item.path());
  std::sort(Files.begin(), Files.end());
  for (const auto& File : Files) {
    std::ifstream In(File, std::ios::binary);
    const std::vector<char> Bytes{std::istreambuf_iterator<char>(In),
                                  std::istreambuf_iterator<char>()};
    // A crash or broken invariant aborts; name the input first so it can be found.
    std::cerr << "replaying " << File.string() << '\n';
    Entry(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
  }
  return static_cast<int>(Files.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " CAPTION_CORPUS_DIR QSTRING_CORPUS_DIR\n";
    return 2;
  }
  try {
    const int Captions = Replay(argv[1], DecorCaptionFuzzInput);
    const int Strings = Replay(argv[2], DecorQStringFuzzInput);
    if (Captions == 0 || Strings == 0) {
      std::cerr << "empty corpus folder\n";
      return 1;
    }
    std::cout << "replayed " << Captions << " caption and " << Strings << " string inputs\n";
  } catch (const std::exception& E) {
    std::cerr << "replay failed: " << E.what() << '\n';
    return 1;
  }
  return 0;
}
