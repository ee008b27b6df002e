/*
 * Runs the common life of a status popup. Activation takes a new token, blanks the fields and
 * hands over to the subclass's fill, whose callbacks write back through showTitle and showContent.
 * Deactivation takes another token, which cuts off answers still on their way.
 */
#include "app/screens/logs/log_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "framework/ui/components/button_handler.h"
#include "runtime/text/text_field.h"

namespace hovrel {

namespace {

constexpr const char* TITLE = "tfTitle";
constexpr const char* CONTENT = "tfContent";

}  // namespace

LogPanelHandler::LogPanelHandler() {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHandler>("btnConfirm")
        ->setCaption(LanguageManager::singleton().translate("button_caption_confirm"))
        .setClickHandler([this](int) { close(); })
        .attach(*this);
}

void LogPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    invalidate();
    // Blanked before fill, so that an answer delivered at once is not wiped and no text of an
    // earlier opening remains.
    showTitle("");
    showContent("");
    fill(_token);
}

void LogPanelHandler::onDeactive() {
    invalidate();
    PopupPanelHandler::onDeactive();
}

// The key is this object's address, so popups do not outdate each other's loads.
void LogPanelHandler::invalidate() { _token = LatestTask::acquire(TaskKey(static_cast<const void*>(this))); }

void LogPanelHandler::showTitle(const std::string& text) const { write(TITLE, text); }

void LogPanelHandler::showContent(const std::string& text) const { write(CONTENT, text); }

std::string LogPanelHandler::titleText() const { return read(TITLE); }

std::string LogPanelHandler::contentText() const { return read(CONTENT); }

void LogPanelHandler::write(const char* field, const std::string& text) const {
    // When the panel has no text field of that name, the write is dropped; read then gives "".
    if (auto shown = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(field))) shown->setText(text);
}

std::string LogPanelHandler::read(const char* field) const {
    auto shown = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface(field));
    return shown ? shown->text() : "";
}

}  // namespace hovrel
