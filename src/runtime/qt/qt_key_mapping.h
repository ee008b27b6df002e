#pragma once

#include "runtime/display/event.h"

#include <QKeyEvent>

#include <optional>

namespace rt::qt {

// The runtime's key code for a Qt key: Escape and the phone's back key become
// KeyCode::BACK; editing keys, letters, digits and ASCII punctuation keep
// their codes; other keys have none.
std::optional<int> runtimeKeyCode(int qtKey);
Modifiers runtimeModifiers(Qt::KeyboardModifiers modifiers);

}  // namespace rt::qt
