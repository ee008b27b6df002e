#pragma once

namespace rt::KeyCode {

// Key codes of key-down events. Letters and digits use their upper-case ASCII
// codes ('A' is 65, '0' is 48).
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int SPACE = 32;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;
// The phone's back key; the desktop's Escape key maps to it.
constexpr int BACK = 16777238;

}  // namespace rt::KeyCode
