// The two languages of the game, as a value the sitting keeps.
#pragma once

namespace quib {

enum class Language { German, English };

} // namespace quib
