// What a screen reader hears of the game's windows beyond Qt's own: a label
// that shows a value read with what the value is ("Punkte: 12", read afresh
// whenever it is asked), its caption heard once, and a picture (the board,
// the dice, the hint) whose description can be read as text.
#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace quib {

// From now on `value` is named `caption()` followed by its text (the caption
// alone while the text is empty). A trailing colon of the caption is dropped.
void nameWithCaption(QLabel* value, std::function<QString()> caption);

// As above with the text of the label `caption` beside the value. The caption
// label is then heard once, in the value's name: it labels the value and no
// longer counts as a text of its own (it reports itself drawn into the value,
// not visible on its own).
void nameWithCaption(QLabel* value, QLabel* caption);

// A screen reader can read `widget`'s accessible description as the widget's
// text, by character, word, line or whole, as it reads a read-only text field.
void offerDescriptionAsText(QWidget* widget);

} // namespace quib
