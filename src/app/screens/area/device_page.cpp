/*
 * Keeps a scrolling list clip and the items drawn in it in step. Items are held here so that their
 * listeners can be stopped, while plain clips go only into the list.
 */
#include "app/screens/area/device_page.h"

#include "app/screens/area/area_item.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

#include <utility>

namespace hovrel {

std::shared_ptr<DevicePage> DevicePage::make(int columns, std::optional<int> sortOptions) {
    return onClip(AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip(), columns, sortOptions);
}

std::shared_ptr<DevicePage> DevicePage::onClip(std::shared_ptr<rt::MovieClip> list, int columns,
                                               std::optional<int> sortOptions) {
    // Lets callers pass a failed lookup or clip straight in and check only the result.
    if (!list) return nullptr;
    ScrollPanelHelper::make(list, ScrollPanelHelper::SCROLL_TYPE_V, 1, columns, {AreaItem::ORDER}, sortOptions);
    return std::shared_ptr<DevicePage>(new DevicePage(std::move(list)));
}

DevicePage::~DevicePage() {
    // Only the listeners are stopped here; the extra clean-up and the emptying of the list belong
    // to clear.
    for (const auto& item : _items) item->uninstall();
}

void DevicePage::add(std::shared_ptr<AreaItem> item) {
    if (!item || !item->clip()) return;
    ScrollPanelHelper::addItem(_clip, item->clip());
    _items.push_back(std::move(item));
}

void DevicePage::addClip(const std::shared_ptr<rt::MovieClip>& clip) {
    if (clip) ScrollPanelHelper::addItem(_clip, clip);
}

void DevicePage::clear() {
    // Runs while the items are still listed, and stays set, so each later clear runs it again.
    if (_cleanUp) _cleanUp();
    for (const auto& item : _items) item->uninstall();
    _items.clear();
    ScrollPanelHelper::clear(_clip);
}

}  // namespace hovrel
