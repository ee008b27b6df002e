#pragma once

#include "framework/timer/game_timer.h"
#include "framework/ui/scroll/item_sort_keys.h"
#include "framework/ui/scroll/scroll_panel_helper.h"

#include <memory>
#include <vector>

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
