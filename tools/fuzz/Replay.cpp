// Runs a harness over files, the way libFuzzer would run it over one input, for builds without libFuzzer.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fuzz/Fuzzer.h"

namespace {

int Replay(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    std::cerr << "Cannot read " << file << '\n';
    return 1;
  }
  const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  // The result is not looked at: a harness reports a fault by aborting, which ends the whole run,
  // so coming back means that the input passed.
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int inputs = 0;
  for (int index = 1; index < argc; ++index) {
    const std::filesystem::path path(argv[index]);
    if (!std::filesystem::is_directory(path)) {
      // An unreadable file ends the run at once, before the count is printed.
      if (Replay(path) != 0) return 1;
      ++inputs;
      continue;
    }
    // Takes the entries directly in the directory, without descending further.
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
      if (Replay(entry.path()) != 0) return 1;
      ++inputs;
    }
  }
  std::cout << inputs << " inputs passed\n";
  // A run without inputs fails, so an empty directory or a missing argument does not look like a
  // pass.
  return inputs > 0 ? 0 : 1;
}
