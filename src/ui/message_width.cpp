/*
 * Measures each prompt, end message and hint text in both languages with the label's own font, and
 * keeps the widest plus two pixels, never narrower than the label already is.
 */
#include "message_width.h"

#include "look.h"
#include "texts/texts.h"

#include <QLabel>

#include <algorithm>

namespace quib {

int messageLabelWidth(const QLabel& label) {
    int width = label.width();
    auto fit = [&](const QString& text) {
        width = std::max(width, label.fontMetrics().horizontalAdvance(text) + 2);
    };
    for (const texts::Text* t :
         {&texts::rollPrompt, &texts::movePrompt, &texts::youWin, &texts::youLost})
        for (Language language : {Language::German, Language::English}) fit(qs((*t)(language)));
    // The hint's text is measured with 100 filled in for its placeholder.
    for (Language language : {Language::German, Language::English}) // and the hint's place
        fit(qs(texts::hintChance(language)).arg(100));
    return width;
}

} // namespace quib
