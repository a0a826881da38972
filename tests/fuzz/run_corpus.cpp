// Runs a fuzzing harness over files without the fuzzer: each argument is a file or a directory
// of files (a missing directory holds nothing). A fault aborts, which fails the test.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    int files = 0;
    auto run = [&files](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        if (!f) {
            std::cerr << "cannot read " << p << '\n';
            return false;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(f), {}};
        std::cout << p.filename().string() << '\n' << std::flush; // names the culprit of an abort
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++files;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            std::vector<fs::path> entries;
            for (const auto& e : fs::directory_iterator(arg))
                if (e.is_regular_file() && !e.path().filename().string().starts_with('.'))
                    entries.push_back(e.path());
            std::sort(entries.begin(), entries.end());
            for (const auto& p : entries)
                if (!run(p)) return 1;
        } else if (fs::exists(arg)) {
            if (!run(arg)) return 1;
        }
    }
    std::cout << files << " inputs\n";
    return 0;
}
