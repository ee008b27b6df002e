/*
 * Assembles the family status panel from a help button, a return button, a list and two tabs. The
 * constructor builds and wires the parts once; after that the tabs steer the list through its
 * current and history methods. Since the panel is a shared instance, the list and the chosen tab
 * outlast a single opening.
 */
#include "app/screens/trace/trace_panel_handler.h"

#include "app/components/button_help_handler.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "app/screens/trace/trace_scroll_handler.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/radio_handler.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/text/text_field.h"

namespace hovrel {

const std::shared_ptr<TracePanelHandler>& TracePanelHandler::singleton() { return panelSingleton<TracePanelHandler>(); }

TracePanelHandler::TracePanelHandler() {
    const auto& language = LanguageManager::singleton();
    attachClosingBackKey(*this);
    std::make_shared<ButtonHelpHandler>(HELP_KEY)->attach(*this);
    std::make_shared<ButtonHandler>("btnReturn")
        ->setCaption(language.translate("button_caption_return"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
    _list = std::make_shared<TraceScrollHandler>("traces");
    // Sorts numerically with the highest key first; the rows' keys are derived from their times,
    // so newer stays come out on top.
    _list->enableOrder(SortOptions::NUMERIC | SortOptions::DESCENDING).fixHeight();
    _list->attach(*this);
    // Created after _list, because the click handler dereferences it.
    _tabs = std::make_shared<RadioHandler>("tab", std::vector<std::string>{TAB_CURRENT, TAB_HISTORY});
    _tabs->setCaption(TAB_CURRENT, language.translate("button_caption_current_trace"))
        .setCaption(TAB_HISTORY, language.translate("button_caption_history_trace"))
        .setClickHandler([this](const std::string& tab) {
            if (tab == TAB_CURRENT) {
                _list->current();
            } else {
                _list->history();
            }
        })
        .attach(*this);
    // Comes last, when the list exists and the click handler is set, so that choosing the tab can
    // reach both.
    _tabs->check(TAB_CURRENT);
}

TracePanelHandler::~TracePanelHandler() = default;

void TracePanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    // If tfTitle is missing or is not a text field, the panel loads without a translated title.
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate("panel_title_trace"));
}

}  // namespace hovrel
