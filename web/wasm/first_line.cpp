// The placeholder page's module: a game started as the window starts it, and the message line
// it then shows, for the page to write. The game's own page replaces it.
#include "engine/game.h"
#include "engine/null_view.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

class MessageView : public quib::NullView {
public:
    void showMessage(const std::string& text) override { line = text; }
    std::string line;
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* quibFirstLine() {
    static std::string line;
    MessageView view;
    quib::QueuedRandom random(1);
    quib::MemoryStore store;
    quib::Game game(view, random, store);
    game.start();
    line = view.line;
    return line.c_str();
}
