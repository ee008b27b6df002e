#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace rt

namespace hovrel {

// Turns a drawn clip into a scrolling list of item clips. All operations are
// static and keep the list's state with the clip itself, so the clip carries
// its list wherever it is passed.
//
// The clip (`panel`) holds `container`, into which the attached item clips go,
// and `maskContainer`, the visible window whose width and height are the
// list's mask lengths; optionally `sliderBar` and the scroll buttons
// `btnScrollLeft`, `btnScrollRight`, `btnScrollEndLeft`, `btnScrollEndRight`,
// `btnScrollUp`, `btnScrollDown`, `btnScrollEndUp`, `btnScrollEndDown`.
//
// Items are laid out in a grid by each one's own size, kept sorted on key
// fields (properties of the item clips), and only those that meet the window
// are in the container. The list moves by drag and fling, scroll buttons, the
// slider, whole pages or single items. The container's target position is
// kept with it ("dx", "dy"); the scrolled distance is the origin less the
// target along the list's axis.
class ScrollPanelHelper {
public:
    static constexpr int SCROLL_TYPE_H = 0;
    static constexpr int SCROLL_TYPE_V = 1;
    // The sort-and-layout delay after the last addition or removal.
    static constexpr double SORT_DELAY_MS = 100;
    static constexpr double SCROLL_EFFECT_MS = 300;
    static constexpr double FLING_PERIOD_MS = 33;
    static constexpr double FLING_DECAY_H = 0.7;
    static constexpr double FLING_DECAY_V = 0.9;

    using Panel = std::shared_ptr<rt::DisplayObjectContainer>;
    using Item = std::shared_ptr<rt::DisplayObject>;
    using ItemCallback = std::function<void(const Item& item)>;
    using IndexCallback = std::function<void(int index)>;

    // Sets up the list's state, the drag on `container` (a horizontal flip for
    // SCROLL_TYPE_H, a vertical one for SCROLL_TYPE_V, none for another type),
    // the scroll buttons and the slider that the clip has. `row` items make a
    // column of a horizontal list, `col` items a row of a vertical one. The
    // items sort on `sortField` (several fields: the first decides) with
    // `sortOptions` (SortOptions; none: ascending, as text). `onActive` and
    // `onDeactive` are told when an item clip is attached and detached.
    static void make(const Panel& panel, int type = SCROLL_TYPE_H, int row = 1, int col = 1,
                     std::vector<std::string> sortField = {}, std::optional<int> sortOptions = std::nullopt,
                     ItemCallback onActive = nullptr, ItemCallback onDeactive = nullptr);

    // Container moves are animated from now on.
    static void enableScrollEffect(const Panel& panel);
    // A release snaps to the nearest page; `cb` is told each page a move goes to.
    static void enablePageEffect(const Panel& panel, IndexCallback cb = nullptr);
    // A release snaps to an item; `cb` is told each item a move goes to.
    static void enableItemEffect(const Panel& panel, IndexCallback cb = nullptr);

    static void travselItems(const Panel& panel, const ItemCallback& cb);
    // The item at `idx`, or nullptr.
    static Item getItem(const Panel& panel, int idx);
    // The item's index, or -1.
    static int getItemIdx(const Panel& panel, const Item& item);
    // Appends the item unless present; either way the list sorts and lays
    // out SORT_DELAY_MS after the last addition or removal.
    static void addItem(const Panel& panel, const Item& item);
    // Takes the item out of the list and its clip off the container at once;
    // the rest closes up at the delayed layout.
    static void removeItem(const Panel& panel, const Item& item);
    // Calls `cb` for every item, detaches all, empties the list and lays out.
    static void clear(const Panel& panel, const ItemCallback& cb = nullptr);
    // Stretches the mask down to the screen's bottom edge plus `offset`.
    static void fixHeight(const Panel& panel, double offset = 0);

    // Moves so that item `idx` (brought into range) begins at the origin.
    static void scrollItem(const Panel& panel, int idx);
    static void scrollPage(const Panel& panel, int page);
    static void scrollNextPage(const Panel& panel, bool loop = true);
    // Lays the list out again.
    static void scrollLoop(const Panel& panel);
    static int getMaxPage(const Panel& panel);
    // The page nearest the scrolled distance.
    static int getCurPage(const Panel& panel);
    // The first item whose middle the scrolled distance has not passed (the
    // item count when it passed them all).
    static int getCurItem(const Panel& panel);
};

}  // namespace hovrel
