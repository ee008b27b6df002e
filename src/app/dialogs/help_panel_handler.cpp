/*
 * Shows one help page, picked by key and device language, in a scrolling list. start() stores the
 * key, onLoaded() sets the title and makes the scroller, and onActive() empties the list and asks
 * for the page, which a callback adds. onActived() then fixes the list's height.
 */
#include "app/dialogs/help_panel_handler.h"

#include "app/managers/language_manager.h"
#include "app/screens/closing_back_key.h"
#include "app/screens/panel_singleton.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/device/device_language.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <utility>

namespace hovrel {
namespace {

constexpr const char* HELP_LIST = "helpList";

}  // namespace

const std::shared_ptr<HelpPanelHandler>& HelpPanelHandler::singleton() { return panelSingleton<HelpPanelHandler>(); }

HelpPanelHandler::HelpPanelHandler() {
    attachClosingBackKey(*this);
    attachReturnButton(*this);
}

HelpPanelHandler::~HelpPanelHandler() = default;

std::string HelpPanelHandler::pageFor(const std::string& info) {
    // The whole code must match: for a key "abc", "zh-CN" gives "abc", while "zh-TW" or "en-US"
    // gives "abc_en".
    return rt::deviceLanguageCode() == "zh-CN" ? info : info + ENGLISH_SUFFIX;
}

PanelHandler& HelpPanelHandler::start(const PanelParam& param) {
    auto info = param.text("info");
    // Leaves before _info is touched, so a dialog already showing keeps its key.
    if (!info) return *this;
    _info = std::move(*info);
    return PopupPanelHandler::start(param);
}

void HelpPanelHandler::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    if (auto title = std::dynamic_pointer_cast<rt::TextField>(getInstanceSurface("tfTitle"))) {
        title->setText(LanguageManager::singleton().translate("panel_title_help"));
    }
    // The list must be a scroller before onActive() clears and fills it, so it is set up here at
    // load.
    ScrollPanelHelper::make(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(HELP_LIST)),
                            ScrollPanelHelper::SCROLL_TYPE_V, 1, 1, {"order"});
}

void HelpPanelHandler::onActive() {
    PopupPanelHandler::onActive();
    auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(HELP_LIST));
    // Drops the page of the previous showing, which would otherwise stay in the list beside the
    // new one.
    ScrollPanelHelper::clear(list);
    // A page made anew at each showing, for the key and the language of now.
    const std::weak_ptr<rt::DisplayObjectContainer> weakList = list;
    // Holds the list weakly, so a page still being made does not keep the display objects of the
    // list alive.
    AssetHelper::makeMovieClipInternel(pageFor(_info), {}, [weakList](const std::shared_ptr<rt::MovieClip>& page, const std::any&) {
        ScrollPanelHelper::addItem(weakList.lock(), page);
    });
}

void HelpPanelHandler::onActived() {
    PopupPanelHandler::onActived();
    ScrollPanelHelper::fixHeight(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(getInstanceSurface(HELP_LIST)));
}

}  // namespace hovrel
