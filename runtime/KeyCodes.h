#pragma once

namespace rt {

// The Windows virtual-key codes the runtime's own components answer to (a key
// event's keyCode carries these whatever the keyboard).
namespace KeyCode {
enum : int {
    Backspace = 8,
    Enter = 13,
    Escape = 27,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    KeyA = 65,
    KeyC = 67,
    KeyV = 86,
    KeyX = 88,
};
}  // namespace KeyCode

}  // namespace rt
