// quib-train: learns the kept tables of `expect` that data/tables holds
// (`make tables` runs it for the four variants).
//
//   quib-train learn --setup Y|T [--borderless] [--games G] --out FILE
//
// The same arguments always give the same bytes.
#include "players/expect.h"
#include "players/table_file.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

using namespace quib;

namespace {

struct Options {
    std::string command;
    Setup setup = Setup::Y;
    bool setupGiven = false, borderless = false;
    std::int64_t games = -1; // the command's own default
    std::string out;
};

int usage() {
    std::cerr << "usage: quib-train learn --setup Y|T [--borderless] [--games G] --out FILE\n"
                 "learns the variant's table of expect from G games (default 2000000)\n";
    return 2;
}

// Written beside `path` first and then renamed, so a stopped run leaves no half file.
void writeFile(const std::string& path, const void* data, std::size_t size) {
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        throw std::runtime_error("cannot rename " + temporary + " to " + path);
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int learn(const Options& o) {
    const auto start = std::chrono::steady_clock::now();
    PlaybookSetup learning = playbookSetup(o.setup, o.borderless);
    learning.trainGames = o.games < 0 ? kDefaultTrainGames : o.games;
    const TableFile table{learningFingerprint(learning), learning.trainGames,
                          learnTable(learning).weights()};
    const std::vector<std::uint8_t> bytes = packTable(table);
    writeFile(o.out, bytes.data(), bytes.size());
    std::printf("quib-train: %s: %lld games learned in %.1f s, %zu bytes\n", o.out.c_str(),
                static_cast<long long>(table.games), secondsSince(start), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    Options o;
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        auto number = [&](auto& n) {
            const char* end = v ? v + std::strlen(v) : nullptr;
            if (!v || std::from_chars(v, end, n).ptr != end || n < 0) return false;
            ++i;
            return true;
        };
        if (a == "--setup" && v && (!std::strcmp(v, "Y") || !std::strcmp(v, "T"))) {
            o.setup = v[0] == 'Y' ? Setup::Y : Setup::T;
            o.setupGiven = true;
            ++i;
        } else if (a == "--borderless") {
            o.borderless = true;
        } else if (a == "--games") {
            if (!number(o.games)) return usage();
        } else if (a == "--out" && v) {
            o.out = v;
            ++i;
        } else {
            return usage();
        }
    }
    try {
        if (!o.setupGiven) return usage();
        if (o.command == "learn" && !o.out.empty()) return learn(o);
        return usage();
    } catch (const std::exception& e) {
        std::cerr << "quib-train: " << e.what() << '\n';
        return 1;
    }
}
