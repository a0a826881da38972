// quib-train: learns the table of `expect` for one variant of the game and
// writes it in its kept form, for the build to place into the program.
//
//   quib-train --setup Y|T [--borderless] [--games G] --out FILE
//
// A table already in FILE that learned from as many games on the same rules is
// kept as it is (only its time is renewed, so the build sees it made), so a
// build only learns again when the rules or the learning changed. Which rules a table learned on is
// told by a fingerprint: the table that 20,000 games teach, which any change of a rule or of the
// learning changes as well.
#include "players/expect.h"
#include "players/table_file.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

using namespace quib;

namespace {

constexpr std::int64_t kFingerprintGames = 20'000;

std::uint64_t fingerprint(PlaybookSetup setup) {
    setup.trainGames = kFingerprintGames;
    setup.progress = {};
    std::uint64_t h = 0xcbf29ce484222325ULL; // FNV-1a over the bits of the weights
    const ValueTable table = learnTable(setup);
    for (float w : table.weights()) {
        std::uint32_t bits;
        std::memcpy(&bits, &w, sizeof bits);
        for (int i = 0; i < 4; ++i) h = (h ^ ((bits >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
    }
    return h;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int usage() {
    std::cerr << "usage: quib-train --setup Y|T [--borderless] [--games G] --out FILE\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Setup setup = Setup::Y;
    bool borderless = false, setupGiven = false;
    std::int64_t games = kDefaultTrainGames;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--setup" && v && (!std::strcmp(v, "Y") || !std::strcmp(v, "T"))) {
            setup = v[0] == 'Y' ? Setup::Y : Setup::T;
            setupGiven = true;
            ++i;
        } else if (a == "--borderless") {
            borderless = true;
        } else if (a == "--games" && v) {
            const char* end = v + std::strlen(v);
            if (std::from_chars(v, end, games).ptr != end || games < 0) return usage();
            ++i;
        } else if (a == "--out" && v) {
            out = v;
            ++i;
        } else {
            return usage();
        }
    }
    if (!setupGiven || out.empty()) return usage();

    PlaybookSetup learning = playbookSetup(setup, borderless);
    learning.trainGames = games;
    const std::uint64_t rules = fingerprint(learning);
    const std::vector<std::uint8_t> before = readFile(out);
    if (const std::optional<TableFile> kept = unpackTableHeader(before);
        kept && kept->fingerprint == rules && kept->games == games) {
        std::error_code ignored; // an old time only makes the build ask again
        std::filesystem::last_write_time(out, std::filesystem::file_time_type::clock::now(),
                                         ignored);
        std::cout << "quib-train: " << out << " is up to date\n";
        return 0;
    }

    const auto start = std::chrono::steady_clock::now();
    TableFile table{rules, games, learnTable(learning).weights()};
    const std::vector<std::uint8_t> bytes = packTable(table);
    const std::string temporary = out + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            std::cerr << "quib-train: cannot write " << temporary << '\n';
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), out.c_str()) != 0) {
        std::cerr << "quib-train: cannot rename " << temporary << " to " << out << '\n';
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "quib-train: " << out << ": " << games << " games learned in " << seconds << " s, "
              << bytes.size() << " bytes\n";
    return 0;
}
