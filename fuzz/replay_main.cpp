// Replays a committed seed corpus through a fuzz entry point, so that every test run re-checks
// the inputs that once mattered without needing libFuzzer:
//   ENTRY_fuzz_replay CORPUS_DIR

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " CORPUS_DIR\n";
    return 2;
  }
  try {
    std::vector<std::filesystem::path> Files;
    for (const auto& Item : std::filesystem::directory_iterator(argv[1]))
      if (Item.is_regular_file()) Files.push_back(Item.path());
    if (Files.empty()) {
      std::cerr << "empty corpus folder " << argv[1] << '\n';
      return 1;
    }
    std::sort(Files.begin(), Files.end());
    for (const auto& File : Files) {
      std::ifstream In(File, std::ios::binary);
      const std::vector<char> Bytes{std::istreambuf_iterator<char>(In),
                                    std::istreambuf_iterator<char>()};
      // A crash or broken invariant aborts; name the input first so it can be found.
      std::cerr << "replaying " << File.string() << '\n';
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size());
    }
    std::cout << "replayed " << Files.size() << " inputs\n";
  } catch (const std::exception& E) {
    std::cerr << "replay failed: " << E.what() << '\n';
    return 1;
  }
  return 0;
}
