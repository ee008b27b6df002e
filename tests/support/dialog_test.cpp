#include "support/dialog_test.h"

#include "app/objects/accessor_wrapper.h"
#include "app/managers/configure_document.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/managers/storage_manager.h"
#include "framework/ao/accessor_factory.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/text/text_field.h"

#include "runtime/json/json.h"

namespace hovrel::testing {

DialogTest::DialogTest() {
    ConfigureManager::singleton().setDataProvider(builtInConfiguration());
    LanguageManager::singleton().useDeviceLanguage("en");
    AccessorWrapper::registerRecordTypes();
    StorageManager::setLoginName("alice");
}

// Null both for an empty stack and for a top panel that is not a PanelHandler.
std::shared_ptr<PanelHandler> DialogTest::topPanel() const {
    const auto panels = stack();
    return panels.empty() ? nullptr : std::dynamic_pointer_cast<PanelHandler>(panels.back());
}

// Null when the child is absent and also when it is something other than a text field.
std::shared_ptr<rt::TextField> DialogTest::fieldOf(const PanelHandler& panel, const std::string& name) {
    return std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(name));
}

std::string DialogTest::textOf(const PanelHandler& panel, const std::string& name) {
    auto field = fieldOf(panel, name);
    return field ? field->text() : "<none>";
}

void DialogTest::tapChild(const PanelHandler& panel, const std::string& name) {
    auto child = panel.getInstanceSurface(name);
    // A failed ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_NE(child, nullptr) << name;
    pointer.tap(*child);
    advance(static_cast<std::int64_t>(GestureHelper::TAP_WINDOW_MS));
}

void DialogTest::cacheAccount(int accountType) {
    // The id equals the login name set in the constructor, which makes this the logged-in user's
    // record.
    rt::Json account = {
        {"accessorType", 131}, {"id", "alice"}, {"version", 1}, {"accountType", accountType}};
    AccessorFactory::singleton().deserialize(account);
}

}  // namespace hovrel::testing
