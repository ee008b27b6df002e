#pragma once

#include "framework/timer/game_timer.h"
#include "framework/ui/scroll/item_sort_keys.h"
#include "framework/ui/scroll/scroll_panel_helper.h"

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace hovrel {

// The state of one ScrollPanelHelper list, kept with its clip under
// PROPERTY; made by `make`, living as long as the clip.
struct ScrollPanelState {
    static constexpr const char* PROPERTY = "scrollPanelHelper";

    int scrollType = ScrollPanelHelper::SCROLL_TYPE_H;
    int scrollRow = 1;
    int scrollCol = 1;
    ItemSortKeys sortKeys{{}, std::nullopt};
    std::vector<ScrollPanelHelper::Item> items;
    // The items of `items`, to find one without a search.
    std::unordered_set<const rt::DisplayObject*> members;
    // Set by every change of `items`: the next refresh places every item and
    // checks every item against the window. Until then the items keep their
    // places and a refresh looks only at the rows that meet the old or the
    // new window.
    bool layoutDirty = true;
    // Per item, from the last placing: where it begins along the axis, and
    // the furthest far end along the axis of it and the items before it.
    // Both grow with the index, so the rows meeting a window are found by
    // bisection.
    std::vector<double> leadingEdges;
    std::vector<double> farthestEnds;
    // The index range that held every attached item after the last refresh.
    std::size_t shownBegin = 0;
    std::size_t shownEnd = 0;
    double totalWidth = 0;
    double totalHeight = 0;
    double originX = 0;
    double originY = 0;
    bool effectPage = false;
    bool effectItem = false;
    bool effectScroll = false;
    ScrollPanelHelper::IndexCallback cbPage;
    ScrollPanelHelper::IndexCallback cbItem;
    ScrollPanelHelper::ItemCallback onActive;
    ScrollPanelHelper::ItemCallback onDeactive;
    // The sort-and-layout timer, made on first use.
    std::unique_ptr<GameTimer> scrollHelperTimer;
};

}  // namespace hovrel
