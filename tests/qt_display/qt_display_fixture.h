#pragma once

#include "runtime/qt/qt_text_engine.h"
#include "support/process_fixture.h"

namespace rt::qt::testing {

// A process test with Qt's text engine in place of the fake one (the Qt
// application itself is made once for the test program, offscreen).
class QtDisplayTest : public hovrel::testing::ProcessTest {
protected:
    QtDisplayTest() : _previous(TextEngine::setCurrent(&_engine)) {}
    ~QtDisplayTest() override { TextEngine::setCurrent(_previous); }

private:
    QtTextEngine _engine;
    const TextEngine* _previous;
};

}  // namespace rt::qt::testing
