// quib-sim: the game without a window.
#include "replay.h"

#include <cstring>
#include <fstream>
#include <iostream>

namespace {
void usage(std::ostream& o) {
    o << "usage: quib-sim replay [FILE]\n"
         "  Plays a script of commands (from FILE or standard input) through the game\n"
         "  exactly as the main window would, printing a JSON line for each `state`.\n";
}
} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        usage(std::cout);
        return 0;
    }
    if (argc < 2 || argc > 3 || std::strcmp(argv[1], "replay") != 0) {
        usage(std::cerr);
        return 2;
    }
    if (argc == 3) {
        std::ifstream f(argv[2], std::ios::binary);
        if (!f) {
            std::cerr << "quib-sim: cannot open " << argv[2] << '\n';
            return 2;
        }
        return quib::replay(f, std::cout, std::cerr);
    }
    return quib::replay(std::cin, std::cout, std::cerr);
}
