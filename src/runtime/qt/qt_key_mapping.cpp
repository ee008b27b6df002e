/*
 * Translates Qt's key codes and modifier flags into the runtime's. Named keys go through a table,
 * printable ASCII passes unchanged, and the rest yields no code.
 */
#include "runtime/qt/qt_key_mapping.h"

#include "runtime/display/key_code.h"

namespace rt::qt {

std::optional<int> runtimeKeyCode(int qtKey) {
    // Qt numbers these keys far above ASCII, so the range check below would miss them. Several Qt
    // keys may share one code, as Return and the keypad's Enter do.
    switch (qtKey) {
        case Qt::Key_Escape:
        case Qt::Key_Back: return KeyCode::BACK;
        case Qt::Key_Backspace: return KeyCode::BACKSPACE;
        case Qt::Key_Tab: return KeyCode::TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyCode::ENTER;
        case Qt::Key_End: return KeyCode::END;
        case Qt::Key_Home: return KeyCode::HOME;
        case Qt::Key_Left: return KeyCode::LEFT;
        case Qt::Key_Up: return KeyCode::UP;
        case Qt::Key_Right: return KeyCode::RIGHT;
        case Qt::Key_Down: return KeyCode::DOWN;
        case Qt::Key_Delete: return KeyCode::DELETE;
        default: break;
    }
    // Qt gives printable keys their (upper-case) ASCII codes.
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde) return qtKey;
    // Function keys and letters outside ASCII, for example, end here.
    return std::nullopt;
}

Modifiers runtimeModifiers(Qt::KeyboardModifiers modifiers) {
    // Filled by position: shift, control, alt. The order must stay in step with the fields of
    // Modifiers.
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)};
}

}  // namespace rt::qt
