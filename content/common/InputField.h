#pragma once

#include <TextField.h>

namespace zorvik {

// A one-line input box: it takes the focus on a press and the characters typed while it has
// it, up to its limit; Backspace removes the last one.
class InputField : public rt::TextField {
public:
    explicit InputField(int maxChars);

    int maxChars() const { return maxChars_; }
    bool takesFocusOnPress() const override { return true; }

private:
    int maxChars_;
};

} // namespace zorvik
