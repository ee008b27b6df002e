/*
 * Keeps a scrolling strip of two-state tab buttons together with a map from key to tab. Tabs enter
 * through add(), which fills both the map and the strip; reset() clears both along with the lowest
 * order seen, so the next batch of tabs chooses its own first highlight. Lookups by key go to the
 * map, while positions come from the sorted strip. With a null strip no tab is ever made, and the
 * methods do nothing or report no result.
 */
#include "app/screens/area/menu_strip.h"

#include "app/screens/area/area_item.h"
#include "framework/assets/asset_helper.h"
#include "framework/assets/asset_internel_movie_clip.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/movie_clip.h"

#include <utility>
#include <vector>

namespace hovrel {

namespace {

constexpr int HIGHLIGHTED = 1;

// An empty action still becomes a callable callback, so each tab is given both a double-tap and a
// press handler.
StateButtonHelper::Callback run(MenuStrip::Action action) {
    return [action = std::move(action)](const std::shared_ptr<rt::MovieClip>&, int) {
        if (action) action();
    };
}

}  // namespace

MenuStrip::MenuStrip(std::shared_ptr<rt::MovieClip> strip, TabHandler onTap) : _strip(std::move(strip)), _onTap(std::move(onTap)) {
    if (_strip)
        ScrollPanelHelper::make(_strip, ScrollPanelHelper::SCROLL_TYPE_H, 1, 1, {AreaItem::ORDER}, SortOptions::NUMERIC);
}

void MenuStrip::reset() {
    _menus.clear();
    _menuOrderMin = NO_ORDER;
    if (_strip) ScrollPanelHelper::clear(_strip);
}

void MenuStrip::add(const std::string& key, const std::string& caption, std::int32_t order, Action doubleTap, Action press) {
    if (!_strip || _menus.contains(key)) return;
    auto tab = AssetHelper::makeMovieClipInternel(CLASS_NAME)->clip();
    if (!tab) return;
    StateButtonHelper::make(
        tab, {caption, caption},
        [onTap = _onTap](const std::shared_ptr<rt::MovieClip>& clip, int) {
            if (onTap) onTap(clip);
        },
        run(std::move(doubleTap)), run(std::move(press)));
    _menus[key] = tab;
    // The strip sorts on this property, so it is set before the tab joins the list.
    tab->setProperty(AreaItem::ORDER, order);
    ScrollPanelHelper::addItem(_strip, tab);
    // Orders 5, 3, 4 added in turn highlight the first tab, then the second, and leave it there.
    // The comparison is strict, so of two equal lowest orders the earlier tab keeps the highlight.
    if (order < _menuOrderMin) {
        _menuOrderMin = order;
        highlight(tab);
    }
}

void MenuStrip::setCaption(const std::string& key, const std::string& caption) {
    if (auto found = tab(key)) StateButtonHelper::setCaption(found, {caption, caption});
}

void MenuStrip::highlight(const Tab& tab) {
    if (!_strip) return;
    ScrollPanelHelper::travselItems(_strip, [](const ScrollPanelHelper::Item& item) {
        StateButtonHelper::state(std::dynamic_pointer_cast<rt::MovieClip>(item), 0);
    });
    // This must follow the sweep above, which also puts `tab` into state 0 when it is in the
    // strip.
    StateButtonHelper::state(tab, HIGHLIGHTED);
}

// The tap handler is not run here, so a caller that needs its effect has to bring it about itself.
bool MenuStrip::highlightAt(int index) {
    if (!_strip) return false;
    auto found = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(_strip, index));
    if (!found) return false;
    highlight(found);
    ScrollPanelHelper::scrollItem(_strip, index);
    return true;
}

int MenuStrip::indexOf(const Tab& tab) const { return _strip ? ScrollPanelHelper::getItemIdx(_strip, tab) : -1; }

MenuStrip::Tab MenuStrip::tab(const std::string& key) const {
    auto found = _menus.find(key);
    return found == _menus.end() ? nullptr : found->second;
}

}  // namespace hovrel
