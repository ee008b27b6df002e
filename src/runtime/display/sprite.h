#pragma once

#include "runtime/display/display_object_container.h"

namespace rt {

// A container that can act as a button (buttonMode: the hand pointer over it).
class Sprite : public DisplayObjectContainer {
public:
    bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on) { _buttonMode = on; }

private:
    bool _buttonMode = false;
};

}  // namespace rt
