// How far the main window's message label reaches towards the board.
#pragma once

class QLabel;

namespace quib {

// The width the message label needs for its longest messages in either language (the prompts,
// the game's end and the hint's chance), and no less than it has.
int messageLabelWidth(const QLabel& label);

} // namespace quib
