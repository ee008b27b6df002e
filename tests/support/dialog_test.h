#pragma once

#include "support/panel_test.h"

#include <memory>
#include <string>

namespace rt {
class TextField;
}

namespace hovrel::testing {

// A panel test for the application's dialogs: the built-in library, the
// built-in configuration and the English table in use, the record types
// registered and "alice" logged in.
class DialogTest : public PanelTest {
protected:
    DialogTest();

    // The panel on top of the stack.
    std::shared_ptr<PanelHandler> topPanel() const;
    // The text of the text field `name` of a panel's clip ("<none>" without one).
    static std::string textOf(const PanelHandler& panel, const std::string& name);
    static std::shared_ptr<rt::TextField> fieldOf(const PanelHandler& panel, const std::string& name);
    // Taps the panel's child `name` and lets the tap window close.
    void tapChild(const PanelHandler& panel, const std::string& name);
    // Caches the logged-in user's account with the given account type.
    static void cacheAccount(int accountType);
};

}  // namespace hovrel::testing
