#include "hint.h"

#include "engine/game.h"

namespace quib {

Hint hintFor(const Game& game) {
    return {game.quib, game.quib, 0};
}

} // namespace quib
