#pragma once

#include <QtGlobal>
#include <Qt>

class QKeyEvent;

namespace rt {

// Qt's keys → the Windows virtual-key codes the movie's key events carry. A letter
// gives its capital's code whether or not Shift is held (P = 80); the numeric keypad
// has codes of its own (its minus is 109). Under a non-Latin layout the letter and
// digit keys still give the code of the Latin key at their place.
class VirtualKeys {
public:
    // 0 for a key without a code.
    static int fromQt(int qtKey, Qt::KeyboardModifiers mods, quint32 nativeScanCode = 0);
    static int fromEvent(const QKeyEvent& e);
};

}  // namespace rt
