/*
 * Runs the common life of the message settings screens: loading sets the title and the scroll
 * list, a start stores the gateway id, and each activation clears the list and calls the derived
 * `build`. Rows come back through `addRow`, possibly well after `build` has returned.
 */
#include "app/screens/accounts/notification_settings_screen.h"

#include "app/managers/language_manager.h"
#include "app/screens/accounts/notification_setting_rows.h"
#include "app/screens/closing_back_key.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {

NotificationSettingsScreen::NotificationSettingsScreen(std::string titleKey, int sortOptions)
    : _titleKey(std::move(titleKey)), _sortOptions(sortOptions) {
    attachClosingBackKey(*this);
    attachReturnButton(*this);
}

void NotificationSettingsScreen::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle")))
        title->setText(LanguageManager::singleton().translate(_titleKey));
    // Rows are compared on the property that the row builders set, so a row from elsewhere needs
    // it too.
    if (auto clip = list())
        ScrollPanelHelper::make(clip, ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {NotificationSettingRows::ORDER},
                                _sortOptions);
}

PanelHandler& NotificationSettingsScreen::start(const PanelParam& param) {
    // Stored before the base start, so an activation it leads to builds for the new gateway; a
    // start without the parameter keeps the previous id.
    if (auto gateway = param.text("gatewayId")) _gatewayId = *gateway;
    return PopupPanelHandler::start(param);
}

void NotificationSettingsScreen::onActive() {
    PopupPanelHandler::onActive();
    // `build` only adds rows, so without this each activation would repeat the earlier ones.
    if (auto clip = list()) ScrollPanelHelper::clear(clip);
    build();
}

void NotificationSettingsScreen::onActived() {
    PopupPanelHandler::onActived();
    if (auto clip = list()) ScrollPanelHelper::fixHeight(clip);
}

void NotificationSettingsScreen::addRow(const std::shared_ptr<rt::MovieClip>& row) {
    auto clip = list();
    if (clip && row) ScrollPanelHelper::addItem(clip, row);
}

std::shared_ptr<rt::MovieClip> NotificationSettingsScreen::list() const {
    return std::dynamic_pointer_cast<rt::MovieClip>(getInstanceSurface(SETTINGS_LIST));
}

}  // namespace hovrel
