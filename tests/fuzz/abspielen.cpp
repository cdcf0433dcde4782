// Replays corpus files through a fuzz target without libFuzzer: every file (or every file in a
// folder) once. A target that finds a fault aborts, and so fails the run.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

namespace {

int abspielen(const std::filesystem::path& datei) {
  std::ifstream f(datei, std::ios::binary);
  if (!f) {
    std::fprintf(stderr, "nicht lesbar: %s\n", datei.c_str());
    return 1;
  }
  const std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.data()), b.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int fehler = 0;
  int gespielt = 0;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path p(argv[i]);
    if (std::filesystem::is_directory(p)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(p))
        if (e.is_regular_file()) fehler += abspielen(e.path()), ++gespielt;
    } else {
      fehler += abspielen(p), ++gespielt;
    }
  }
  std::printf("%d Eingaben abgespielt\n", gespielt);
  // An empty corpus would prove nothing.
  return fehler == 0 && gespielt > 0 ? 0 : 1;
}
