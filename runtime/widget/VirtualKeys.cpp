#include "VirtualKeys.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace rt {

namespace {

// The keypad's keys, told apart from the main keys by Qt's keypad modifier.
int keypad(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    case Qt::Key_Enter: return 13;
    // Keypad keys with Num Lock off.
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Clear: return 12;
    default: return 0;
    }
}

int mainKey(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    static constexpr std::pair<int, int> table[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39},
        {Qt::Key_Down, 40}, {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
        {Qt::Key_Help, 47}, {Qt::Key_Meta, 91}, {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92},
        {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
        // Shifted digits keep their key's code.
        {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51},
        {Qt::Key_Dollar, 52}, {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
        {Qt::Key_Asterisk, 56}, {Qt::Key_ParenLeft, 57},
        // The punctuation keys of a US keyboard, shifted or not.
        {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187}, {Qt::Key_Plus, 187},
        {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
        {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
        {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
        {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
        {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
        {Qt::Key_QuoteDbl, 222},
    };
    for (const auto& [qt, vk] : table) {
        if (qt == key)
            return vk;
    }
    return 0;
}

// X11 key codes of the letter and digit keys (evdev + 8), for layouts whose letters
// are not Latin: the key at P's place is still P to the movie.
int byPlace(quint32 scanCode)
{
    static constexpr std::array<char, 61> places = {
        // 0 … 9
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // 10 … 19: the digit row, 1 … 0
        '1', '2', '3', '4', '5', '6', '7', '8', '9', '0',
        // 20 … 29
        0, 0, 0, 0, 'Q', 'W', 'E', 'R', 'T', 'Y',
        // 30 … 39
        'U', 'I', 'O', 'P', 0, 0, 0, 0, 'A', 'S',
        // 40 … 49
        'D', 'F', 'G', 'H', 'J', 'K', 'L', 0, 0, 0,
        // 50 … 60
        0, 0, 'Z', 'X', 'C', 'V', 'B', 'N', 'M', 0, 0,
    };
    return scanCode < places.size() ? places[scanCode] : 0;
}

}  // namespace

int VirtualKeys::fromQt(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode)
{
    if (mods.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypad(qtKey))
            return code;
    }
    if (const int code = mainKey(qtKey))
        return code;
    // A letter of another alphabet: the Latin key at the same place.
    if (qtKey > 0x7f && qtKey < 0x01000000)
        return byPlace(nativeScanCode);
    return 0;
}

int VirtualKeys::fromEvent(const QKeyEvent& e)
{
    return fromQt(e.key(), e.modifiers(), e.nativeScanCode());
}

}  // namespace rt
