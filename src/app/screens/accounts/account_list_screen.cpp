/*
 * Runs the common life of the account list screens: the constructor attaches the closing controls
 * and help, loading sets up the texts and the list, and activation calls the subclass's build(),
 * which can fill the list through clearRows() and addRow().
 */
#include "app/screens/accounts/account_list_screen.h"

#include "app/components/button_help_handler.h"
#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "framework/ui/helper/button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace hovrel {

// Texts carries bare pointers, and title and create are read only in onLoaded(), so the strings
// must outlive the constructor call; literals do.
AccountListScreen::AccountListScreen(Texts texts, int sortOptions) : _texts(texts), _sortOptions(sortOptions) {
    attachClosingBackKey(*this);
    std::make_shared<ButtonHelpHandler>(_texts.help)->attach(*this);
    attachReturnButton(*this);
}

void AccountListScreen::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    const LanguageManager& language = LanguageManager::singleton();
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(language.translate(_texts.title));
    // The callback captures a plain `this`, so it must not run after the screen is destroyed.
    ButtonHelper::make(std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface("btnCreate")),
                       language.translate(_texts.create), [this](const std::shared_ptr<rt::MovieClip>&) { create(); });
    if (auto clip = list()) ScrollPanelHelper::make(clip, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {ORDER}, _sortOptions);
}

void AccountListScreen::onActive() {
    PopupPanelHandler::onActive();
    build();
}

void AccountListScreen::onActived() {
    PopupPanelHandler::onActived();
    if (auto clip = list()) ScrollPanelHelper::fixHeight(clip);
}

void AccountListScreen::clearRows() {
    if (auto clip = list()) ScrollPanelHelper::clear(clip);
}

void AccountListScreen::addRow(const std::shared_ptr<rt::MovieClip>& row) {
    auto clip = list();
    if (clip && row) ScrollPanelHelper::addItem(clip, row);
}

// Gives null when the surface is absent or no MovieClip, which is why callers test the result
// first.
std::shared_ptr<rt::MovieClip> AccountListScreen::list() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(ACCOUNT_LIST));
}

}  // namespace hovrel
