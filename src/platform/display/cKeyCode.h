#pragma once

// Key codes delivered with key-down and key-up events. The arrows keep the phone runtime's
// numbers; letters are their upper-case character codes, digits '0' to '9'.
struct cKeyCode {
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int BACK = 0x01000016;  // the phone's back key (Android back / AC Back)
    static constexpr int UNKNOWN = 0;
};
