// A small stand-alone driver for the fuzz target when libFuzzer is not at hand: it builds a seed
// archive, then runs a fixed number of seeded random mutations of it (flips, truncations, splices)
// through the target. With AddressSanitizer any stray access aborts the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "archive/archive.h"
#include "support/scratch_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    int runs = argc > 1 ? atoi(argv[1]) : 2000;
    namespace fs = std::filesystem;
    fs::path dir = fs::path(ProcessScratchDir()) / "seed";
    fs::create_directories(dir / "tree/sub/deep");
    std::ofstream(dir / "tree/A.PNG") << "alpha";
    std::ofstream(dir / "tree/b.png") << std::string(300, 'b') << "bravo";
    std::ofstream(dir / "tree/sub/deep/c.txt") << std::string(3000, 'c');
    std::ofstream(dir / "tree/sub/B.PNG") << "last";
    ArchiveWriteOptions options;
    options.keyString = nullptr;
    std::string error;
    if (!WriteArchiveFromFolder((dir / "tree").string(), (dir / "seed.DXA").string(), options, &error)) {
        fprintf(stderr, "seed: %s\n", error.c_str());
        return 1;
    }
    std::ifstream in(dir / "seed.DXA", std::ios::binary);
    std::vector<uint8_t> seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Unscramble the seed so that mutations hit plain structure; the target scrambles again.
    ArchiveXor(seed.data(), seed.size(), 0, BuildArchiveKey(nullptr));
    std::mt19937 rng(12345);
    LLVMFuzzerTestOneInput(seed.data(), seed.size());
    for (int run = 0; run < runs; ++run) {
        std::vector<uint8_t> input = seed;
        int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            switch (rng() % 4) {
                case 0: input[rng() % input.size()] = static_cast<uint8_t>(rng()); break;
                case 1: input[rng() % input.size()] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
                case 2: input.resize(rng() % input.size() + 1); break;
                default: {
                    size_t at = rng() % input.size();
                    uint32_t value = rng() % 3 == 0 ? 0xFFFFFFFFu : static_cast<uint32_t>(rng() % 70000);
                    for (int i = 0; i < 4 && at + i < input.size(); ++i) input[at + i] = static_cast<uint8_t>(value >> (8 * i));
                }
            }
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    fs::remove_all(dir);
    printf("archive fuzz smoke: %d runs clean\n", runs);
    return 0;
}
