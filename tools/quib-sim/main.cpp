// quib-sim: the game without a window.
#include "play.h"
#include "replay.h"

#include <cstring>
#include <fstream>
#include <iostream>

namespace {
void usage(std::ostream& o) {
    o << "usage: quib-sim replay [FILE]\n"
         "  Plays a script of commands (from FILE or standard input) through the game\n"
         "  exactly as the main window would, printing a JSON line for each `state`.\n"
         "usage: quib-sim play [OPTIONS]   (quib-sim play --help for the options)\n"
         "  Plays many whole games with a simulated player and prints how they went.\n"
         "usage: quib-sim --version\n"
         "  Prints the version.\n";
}

int replayMain(int argc, char** argv) {
    if (argc > 3) {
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
} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        usage(std::cout);
        return 0;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::cout << "quib-sim " QUIB_VERSION "\n";
        return 0;
    }
    if (argc >= 2 && !std::strcmp(argv[1], "replay")) return replayMain(argc, argv);
    if (argc >= 2 && !std::strcmp(argv[1], "play"))
        return quib::playMain(argc - 2, argv + 2, std::cout, std::cerr);
    usage(std::cerr);
    return 2;
}
