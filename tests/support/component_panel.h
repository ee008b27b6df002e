#pragma once

#include "support/panel_test.h"

namespace hovrel::testing {

// A panel test whose library holds "PanelComponents": one-state buttons
// "btnOne" (caption drawn as "drawn") and "btnBare" (no caption field), the
// two-state buttons "btnTwo", "rbA", "rbB" and "rbC", an input field "tfName"
// showing "drawn name" and a display field "tfInfo".
class ComponentPanelTest : public PanelTest {
protected:
    ComponentPanelTest();

    // The panel, made but not started.
    std::shared_ptr<RecordingPanel> panel = makePanel("PanelComponents");
    // The panel's child `name` once loaded (fails the test when absent).
    std::shared_ptr<rt::MovieClip> clipOf(const std::string& name) const;
};

}  // namespace hovrel::testing
