// What a screen reader hears of a label that shows a value: what the value
// is, then the value, "Punkte: 12", read afresh whenever it is asked.
#pragma once

#include <QString>

#include <functional>

class QLabel;

namespace quib {

// From now on `value` is named `caption()` followed by its text (the caption
// alone while the text is empty). A trailing colon of the caption is dropped.
void nameWithCaption(QLabel* value, std::function<QString()> caption);

} // namespace quib
