// quib-sim: the game without a window.
#include "play.h"
#include "replay.h"
#include "review.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {
// Printed to standard output for --help and to standard error, with exit status 2, for any command
// line it cannot take.
void usage(std::ostream& o) {
    o << "usage: quib-sim replay [FILE]\n"
         "  Plays a script of commands (from FILE or standard input) through the game\n"
         "  exactly as the main window would, printing a JSON line for each `state`.\n"
         "usage: quib-sim review FILE [GAME]\n"
         "  Reviews game GAME (1 for the first; the last by default) of FILE, a file of kept\n"
         "  games or a replay script: a JSON line for each of the player's moves, weighed\n"
         "  by the hint's player, then one for the game.\n"
         "usage: quib-sim play [OPTIONS]   (quib-sim play --help for the options)\n"
         "  Plays many whole games with a simulated player and prints how they went.\n"
         "usage: quib-sim --version\n"
         "  Prints the version.\n";
}

// argv[2] is the file and argv[3] the optional game number; with no number, game stays 0 and
// review is handed 0 in its place.
int reviewMain(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        usage(std::cerr);
        return 2;
    }
    int game = 0;
    if (argc == 4) {
        const char* end = argv[3] + std::strlen(argv[3]);
        // The whole argument must be digits: "3x" fails because stop is short of end, "0" fails on
        // game < 1, and a value too large for int fails with an error code.
        const auto [stop, ec] = std::from_chars(argv[3], end, game);
        if (ec != std::errc{} || stop != end || game < 1) {
            std::cerr << "quib-sim: expected a game number of 1 or more, not " << argv[3] << '\n';
            return 2;
        }
    }
    std::error_code ec;
    // The error_code overload returns false for a missing or unreadable path instead of throwing,
    // so those cases fall through to the open below and its message.
    if (std::filesystem::is_directory(argv[2], ec)) {
        std::cerr << "quib-sim: cannot read " << argv[2] << ": it is a directory\n";
        return 2;
    }
    // Cleared first so that only an errno set by this open is printed; when the stream fails
    // without setting it, the message ends at the file name.
    errno = 0;
    std::ifstream f(argv[2], std::ios::binary);
    if (!f) {
        std::cerr << "quib-sim: cannot open " << argv[2];
        if (errno != 0) std::cerr << ": " << std::strerror(errno);
        std::cerr << '\n';
        return 2;
    }
    // The whole file is read into one string, since review takes the text rather than a stream.
    std::ostringstream text;
    text << f.rdbuf();
    return quib::review(text.str(), game, std::cout, std::cerr);
}

int replayMain(int argc, char** argv) {
    if (argc > 3) {
        usage(std::cerr);
        return 2;
    }
    if (argc == 3) {
        // A folder opens like a file here, and fails only at its first read.
        std::error_code ec;
        if (std::filesystem::is_directory(argv[2], ec)) {
            std::cerr << "quib-sim: cannot read " << argv[2] << ": it is a directory\n";
            return 2;
        }
        errno = 0;
        std::ifstream f(argv[2], std::ios::binary);
        if (!f) {
            std::cerr << "quib-sim: cannot open " << argv[2];
            if (errno != 0) std::cerr << ": " << std::strerror(errno);
            std::cerr << '\n';
            return 2;
        }
        return quib::replay(f, std::cout, std::cerr);
    }
    // With no FILE the script is read from standard input.
    const int status = quib::replay(std::cin, std::cout, std::cerr);
    // Standard input ends at a read error as at its end: told apart here.
    if (status == 0 && std::ferror(stdin)) {
        std::cerr << "quib-sim: cannot read standard input\n";
        return 2;
    }
    return status;
}
} // namespace

// Only argv[1] is looked at for --help, so "quib-sim replay --help" reaches replayMain; --version
// counts only when it is the sole argument, and play gets the arguments after its own name.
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
    if (argc >= 2 && !std::strcmp(argv[1], "review")) return reviewMain(argc, argv);
    if (argc >= 2 && !std::strcmp(argv[1], "play"))
        return quib::playMain(argc - 2, argv + 2, std::cout, std::cerr);
    usage(std::cerr);
    return 2;
}
