/*
 * Sets a panel's text by child name; a child that is no text field fails the cast and is skipped
 * silently.
 */
#include "app/screens/remote/remote_panel_texts.h"

#include "app/managers/language_manager.h"
#include "framework/ui/panel_handler.h"
#include "runtime/text/text_field.h"

namespace hovrel {

void setPanelText(const PanelHandler& panel, const char* name, const std::string& key) {
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(name)))
        field->setText(LanguageManager::singleton().translate(key));
}

}  // namespace hovrel
