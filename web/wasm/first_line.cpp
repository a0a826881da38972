// The placeholder page's module: a sitting started as the window starts it, and the message
// line it then shows, for the page to write. The game's own page replaces it.
#include "engine/sitting.h"
#include "present/presenter.h"

#include <emscripten/emscripten.h>

#include <string>

extern "C" EMSCRIPTEN_KEEPALIVE const char* quibFirstLine() {
    static std::string line;
    quib::MemoryStore store;
    quib::Sitting sitting;
    quib::Presenter presenter(sitting, store);
    presenter.start();
    line = presenter.message();
    return line.c_str();
}
