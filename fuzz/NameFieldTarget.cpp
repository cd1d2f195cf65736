// The game-over page's name field as a player edits it, through the player as the window
// hands it input: typing, pasting, input-method text being composed and committed, the
// editing keys with and without Shift, Ctrl+A, X, C and V, presses and drags. After every step
// the field holds at most 12 characters (UTF-16 units, as it counts them), splits no surrogate
// pair, holds no control character, and keeps its caret and selection inside its text.
//
// Each step is one byte choosing what happens, then the bytes it needs; typed and pasted text
// is built from whole code points of an alphabet of letters, marks, joiners, emoji, controls
// and line breaks, so any lone surrogate in the field is one the field made.

#include "Clipboard.h"
#include "FuzzCheck.h"
#include "TextField.h"
#include "testing/HeadlessPlayer.h"

#include <cstdint>
#include <memory>

namespace {

constexpr int kMaxChars = 12;

const char32_t kAlphabet[] = {
    U'a',     U'Z',     U'5',     U' ',     U'Ж',     U'й',     U'ё',     U'\u0301', U'\u0302', U'\u200D',
    U'\u200B', U'\u202E', U'\u2066', U'\uFEFF', U'\u00A0', U'\u0627', U'\u05D0', U'\u4E2D', U'\U0001F468',
    U'\U0001F469', U'\U0001F467', U'\U0001F600', U'\U0001F3FD', U'\U0001F1FA', U'\r', U'\n', U'\t', U'\u2028',
    U'\u2029', U'\x01', U'\x1B', U'\x7F', U'\u0085',
};
constexpr int kAlphabetSize = int(sizeof kAlphabet / sizeof kAlphabet[0]);

class Steps {
public:
    Steps(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool more() const { return at_ < size_; }
    int next() { return at_ < size_ ? data_[at_++] : 0; }
    QString text()
    {
        QString s;
        const int n = next() % 16;
        for (int i = 0; i < n; ++i) {
            const char32_t c = kAlphabet[next() % kAlphabetSize];
            s += QString::fromUcs4(&c, 1);
        }
        return s;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

bool keepsItsRules(const rt::TextField& field)
{
    const QString& t = field.text();
    if (t.size() > kMaxChars)
        return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.unicode() < 32 || c.unicode() == 127)
            return false;
        if (c.isHighSurrogate() && (i + 1 >= t.size() || !t[i + 1].isLowSurrogate()))
            return false;
        if (c.isLowSurrogate() && (i == 0 || !t[i - 1].isHighSurrogate()))
            return false;
    }
    const int length = int(t.size());
    return field.caretIndex() >= 0 && field.caretIndex() <= length && field.selectionBeginIndex() >= 0 &&
           field.selectionEndIndex() <= length;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::ensureGuiApplication();
    rt::MovieSettings settings;
    settings.scaleMode = rt::ScaleMode::ExactFit;
    rt::HeadlessPlayer h(settings);
    auto field = std::make_shared<rt::TextField>();
    field->setType(rt::TextField::Type::Input);
    field->setFontFamily(QStringLiteral("DejaVu Sans"));
    field->setFontSize(14);
    field->setBoxSize(120, 22);
    field->setMaxChars(kMaxChars);
    field->setX(100);
    field->setY(100);
    h.stage().addChild(field);
    h.click(150, 110);

    constexpr int kKeys[] = {8, 46, 37, 39, 36, 35, 13, 9, 65, 67, 86, 88};   // editing keys, Enter, Tab, A C V X
    Steps steps(data, size);
    for (int n = 0; steps.more() && n < 64; ++n) {
        switch (steps.next() % 6) {
        case 0:
            h.type(steps.text());
            break;
        case 1:
            rt::Clipboard::setText(steps.text());
            h.keyDown(86, Qt::ControlModifier);
            break;
        case 2: {
            const QString composing = steps.text();
            h.player().preeditInput(composing, steps.next() % (composing.size() + 1));
            if (steps.next() % 2)
                h.type(composing);   // committed
            break;
        }
        case 3: {
            const int key = kKeys[steps.next() % int(std::size(kKeys))];
            const int mods = steps.next();
            Qt::KeyboardModifiers m;
            if (mods & 1)
                m |= Qt::ShiftModifier;
            if (mods & 2)
                m |= Qt::ControlModifier;
            h.keyDown(key, m);
            h.keyUp(key, m);
            break;
        }
        case 4: {
            const double from = 90 + steps.next() % 140, to = 90 + steps.next() % 140;
            h.mouseDown(from, 110);
            h.mouseMove(to, 110);
            h.mouseUp(to, 110);
            break;
        }
        default:
            h.advance(steps.next() * 4.0);
            break;
        }
        fuzzCheck(keepsItsRules(*field), "the name field keeps to 12 characters, whole, with no control character, "
                                         "and its caret and selection inside its text");
    }
    return 0;
}
