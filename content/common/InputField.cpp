/*
 * Edits the text on key presses one UTF-16 unit at a time: Backspace cuts the last unit, other
 * printable characters are appended until the limit is reached.
 */
#include "InputField.h"

#include <Event.h>

namespace zorvik {

namespace {
constexpr int kBackspace = 8;
}

InputField::InputField(int maxChars) : maxChars_(maxChars)
{
    setSelectable(true);
    addEventListener(rt::Event::KEY_DOWN, rt::ListenerKey::token(this), [this](rt::Event& e) {
        if (e.keyCode == kBackspace) {
            if (!text().isEmpty())
                setText(text().left(text().size() - 1));
            // Leaves even when the text is empty, so Backspace stays out of the typing path.
            return;
        }
        // Control characters type nothing; a full box refuses more.
        if (e.charCode < 32 || e.charCode == 127 || text().size() >= maxChars_)
            return;
        setText(text() + QString(QChar(char16_t(e.charCode))));
    });
}

} // namespace zorvik
