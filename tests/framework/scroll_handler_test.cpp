/*
 * Drives a scrolling list by hand and checks which item clips it builds, where it puts them and
 * how far it scrolls. Adding an item, changing its key or scrolling to it only requests a layout,
 * which runs on a timer, so a test calls pass() before it looks at the result. The layout walks
 * the items in order, asks each one it reaches for its clip, and attaches the clips that lie in a
 * window around the visible part. In the fixture makeList() has to come first, then any options,
 * then start().
 */
#include "framework/task/unique_task.h"
#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_handler.h"
#include "framework/ui/scroll/scroll_item_handler.h"
#include "support/clip_owner.h"
#include "support/scroll_list_clips.h"
#include "support/ui_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel {
namespace {

using testing::ScrollListClips;

// Counts what a list item's component is told.
class CountingComponent : public ComponentHandler {
public:
    explicit CountingComponent(std::string instance) : ComponentHandler(std::move(instance)) {}
    void onLoaded() override {
        ComponentHandler::onLoaded();
        ++loads;
    }
    void onActive() override {
        ComponentHandler::onActive();
        ++activations;
    }
    void onDeactive() override {
        ComponentHandler::onDeactive();
        ++deactivations;
    }
    int loads = 0;
    int activations = 0;
    int deactivations = 0;
};

class ScrollHandlerTest : public testing::UiTest {
protected:
    // A list of the given direction on a 400 × `maskHeight` mask, loaded and active.
    std::shared_ptr<ScrollHandler> makeList(double maskWidth, double maskHeight,
                                            const std::string& direction = ScrollHandler::SCROLL_DIRECTION_DOWN) {
        // The clip has to be in place before start(), because the handler is tied to the child
        // named "list".
        owner.clip->addChild(ScrollListClips::list(maskWidth, maskHeight));
        stage->addChild(owner.clip);
        list = std::make_shared<ScrollHandler>("list", direction);
        return list;
    }

    // Runs the list's lifecycle in order, standing in for a screen. Options such as columns,
    // sorting or a fixed height are set before it.
    void start() {
        list->attach(owner);
        list->onLoaded();
        list->onActive();
        list->onActived();
    }

    // An item whose clip (width × height) is made at once, counting the makes.
    std::shared_ptr<ScrollItemHandler> addItem(double width, double height, std::int64_t order = 0) {
        auto item = std::make_shared<ScrollItemHandler>();
        item->setOrder(order);
        // The lambda below keeps an index instead of a reference, because the vector may move its
        // storage as further items are added. The mark is set only when the list asks for the
        // clip.
        const std::size_t index = built.size();
        built.push_back(false);
        item->setItemSurfaceHandler([this, width, height, index](const ScrollItemHandler::ClipCallback& cb) {
            built[index] = true;
            cb(ScrollListClips::item(width, height));
        });
        item->attach(*list);
        return item;
    }

    std::vector<std::shared_ptr<ScrollItemHandler>> fill(int count, double width, double height) {
        std::vector<std::shared_ptr<ScrollItemHandler>> items;
        for (int i = 0; i < count; ++i) items.push_back(addItem(width, height, i));
        return items;
    }

    // Lets the pending layout run (one pass of the slice timer).
    void pass() { advance(41); }

    bool inContainer(const ScrollItemHandler& item) const {
        auto clip = item.getSurface();
        auto container = std::static_pointer_cast<rt::DisplayObjectContainer>(owner.clip->getChildByName("list"))
                             ->getChildByName("container");
        // An item whose clip has not been built counts as outside, so callers can ask about items
        // the walk has not reached.
        return clip && clip->parent() == container.get();
    }
    std::vector<std::int64_t> orders() const {
        std::vector<std::int64_t> result;
        for (const auto& item : list->items()) result.push_back(item->order());
        return result;
    }

    testing::ClipOwner owner;
    std::shared_ptr<ScrollHandler> list;
    std::vector<bool> built;
};

TEST_F(ScrollHandlerTest, AnEmptyListEndsItsWalkAtOnceAtTheOrigin) {
    makeList(400, 400);
    start();
    pass();
    EXPECT_TRUE(list->isScrollEnd());
    EXPECT_EQ(list->distY(), 0);
    EXPECT_EQ(list->currentPage(), 0);
    // Index 3 does not exist; the request has to end at the origin instead of waiting for an item.
    list->scrollItem(3);
    list->scrollLoop();
    pass();
    EXPECT_EQ(list->distY(), 0);
}

TEST_F(ScrollHandlerTest, ALayoutBuildsItemsOnlyUpToTheFirstBeyondThreeMaskLengths) {
    makeList(400, 400);
    start();
    auto items = fill(30, 400, 100);
    pass();
    // The window spans -400 to 800: items 0 to 7 attached, item 8 (touching)
    // built and found outside, the rest neither built nor placed.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(inContainer(*items[i]), i <= 7) << i;
        EXPECT_EQ(built[i], i <= 8) << i;
    }
    EXPECT_FALSE(list->isScrollEnd());

    list->scrollItem(10);  // scrolled by 1000: the window spans 600 to 1800
    pass();
    EXPECT_EQ(list->distY(), -1000);
    for (int i = 0; i < 30; ++i) {
        // Item 5 ends at exactly 600 and item 18 starts at exactly 1800, so both only touch the
        // window and stay out.
        EXPECT_EQ(inContainer(*items[i]), i >= 6 && i <= 17) << i;
        EXPECT_EQ(built[i], i <= 18) << i;
    }
    // Positions are relative to the container: 17 * 100, unaffected by the scroll of 1000.
    EXPECT_EQ(items[17]->getSurface()->y(), 1700);
}

TEST_F(ScrollHandlerTest, ItemsFollowTheirLifecycleAndComponentsCatchUp) {
    makeList(400, 400);
    start();
    auto items = fill(10, 400, 100);
    auto early = std::make_shared<CountingComponent>("face");
    early->attach(*items[0]);
    pass();
    EXPECT_EQ(early->loads, 1);
    EXPECT_EQ(early->activations, 1);
    // Its child of that name is the component's surface.
    EXPECT_EQ(items[0]->getInstanceSurface("face"), items[0]->getSurface()->getChildByName("face"));

    auto late = std::make_shared<CountingComponent>("late");
    // The item is already active here, so attaching delivers both calls at once, without a pass.
    late->attach(*items[0]);
    EXPECT_EQ(late->loads, 1);
    EXPECT_EQ(late->activations, 1);
    // A second component with a name already taken is turned away and not loaded.
    auto duplicate = std::make_shared<CountingComponent>("late");
    duplicate->attach(*items[0]);
    EXPECT_EQ(duplicate->loads, 0);

    list->scrollItem(9);  // item 0 leaves the window
    pass();
    EXPECT_FALSE(inContainer(*items[0]));
    EXPECT_EQ(early->deactivations, 1);

    list->removeComponent(items[9]);
    EXPECT_EQ(items[9]->getSurface()->parent(), nullptr);
    EXPECT_EQ(list->getComponent(items[9]->instance()), nullptr);
    list->clear();
    pass();
    EXPECT_TRUE(list->items().empty());
    EXPECT_TRUE(list->isScrollEnd());
    EXPECT_EQ(list->distY(), 0);
}

TEST_F(ScrollHandlerTest, OnlyNewItemsAreTaken) {
    makeList(400, 400);
    start();
    auto item = std::make_shared<ScrollItemHandler>("row");
    item->attach(*list);
    auto sameName = std::make_shared<ScrollItemHandler>("row");
    sameName->attach(*list);
    // This is not a ScrollItemHandler, so the list ignores it, as it does the second "row".
    std::make_shared<CountingComponent>("notAnItem")->attach(*list);
    EXPECT_EQ(list->items().size(), 1u);
    EXPECT_EQ(list->getComponent("row"), item);
    EXPECT_EQ(list->getComponent("notAnItem"), nullptr);
    // Unnamed items are numbered by the items constructed before them.
    const unsigned next = ScrollItemHandler::constructedCount();
    // The count is shared by all items and grows with this temporary too, so it has to be read
    // before the item is constructed.
    EXPECT_EQ(ScrollItemHandler().instance(), "scroll_item_" + std::to_string(next));
}

TEST_F(ScrollHandlerTest, TheKeySortsBeforeEachLayoutAndAChangedKeyRefreshes) {
    makeList(400, 400);
    // Compared as text, 999999999 would sort above 1700000000000 because 9 is greater than 1;
    // NUMERIC compares the values.
    list->enableOrder(SortOptions::NUMERIC | SortOptions::DESCENDING);
    start();
    // Millisecond times across decades: the newest first.
    addItem(400, 100, 1'000'000'000'000);
    addItem(400, 100, 1'700'000'000'000);
    addItem(400, 100, 999'999'999);
    pass();
    EXPECT_EQ(orders(), (std::vector<std::int64_t>{1'700'000'000'000, 1'000'000'000'000, 999'999'999}));

    // A copy of the pointer, because the sort below moves the entry away from index 2.
    const auto oldest = list->items()[2];
    // Setting the key it already has requests no layout; the pending task is looked up by the
    // list's address.
    oldest->setOrder(999'999'999);
    EXPECT_FALSE(UniqueTask::isPending(TaskKey(static_cast<const void*>(list.get()))));
    oldest->setOrder(2'000'000'000'000);
    pass();
    EXPECT_EQ(list->items()[0], oldest);
    EXPECT_EQ(oldest->getSurface()->y(), 0);
}

TEST_F(ScrollHandlerTest, FixHeightStretchesTheMaskPastTheScreensBottomAtEachActivation) {
    PanelManager::singleton()->setup(stage);
    // An offset of 0 still reaches one pixel past the bottom, while the offset of 5 is used as it
    // is: 920 - 120 - 40 = 760 becomes 761 or 765.
    for (const auto& [offset, reach] : std::vector<std::pair<double, double>>{{0, 1}, {5, 5}}) {
        testing::ClipOwner screen;
        screen.clip->setPosition(0, 120);
        screen.clip->addChild(ScrollListClips::list(400, 300, 0, 40));
        stage->addChild(screen.clip);
        auto stretched = std::make_shared<ScrollHandler>("list");
        stretched->fixHeight(offset);
        stretched->attach(screen);
        stretched->onLoaded();
        stretched->onActive();
        stretched->onActived();
        auto mask = screen.clip->getChildAs<rt::DisplayObjectContainer>("list")->getChildByName("maskContainer");
        EXPECT_EQ(mask->height(), 920 - 120 - 40 + reach) << offset;
    }
}

TEST_F(ScrollHandlerTest, AnUpListGrowsUpwardFromTheMasksBottomRightCorner) {
    PanelManager::singleton()->setup(stage);
    makeList(400, 300, ScrollHandler::SCROLL_DIRECTION_UP);
    list->fixHeight();
    start();
    auto items = fill(5, 400, 100);
    pass();
    // The mask reaches 921: the origin is its bottom-right corner.
    EXPECT_EQ(list->distX(), 400);
    EXPECT_EQ(list->distY(), 921);
    EXPECT_EQ(items[0]->getSurface()->y(), 0);
    EXPECT_EQ(items[1]->getSurface()->y(), -100);
    EXPECT_EQ(items[1]->getSurface()->x(), 0);
    EXPECT_TRUE(inContainer(*items[4]));
    // The five items take 500 of the mask's 921, so the walk reaches the last one and nothing is
    // left to scroll.
    EXPECT_TRUE(list->isScrollEnd());
}

TEST_F(ScrollHandlerTest, ScrollingToAnItemCountsOnlyTheItemsThatOpenARow) {
    makeList(400, 200);
    list->setColumn(2);
    start();
    auto items = fill(10, 200, 100);
    pass();
    EXPECT_EQ(items[3]->getSurface()->x(), 200);
    EXPECT_EQ(items[3]->getSurface()->y(), 100);
    std::vector<int> told;
    items[4]->setScrollItemHandler([&](int index) { told.push_back(index); });
    list->scrollItem(4);
    pass();
    EXPECT_EQ(told, std::vector<int>{4});
    EXPECT_EQ(list->distY(), -200);  // the rows opened by items 0 and 2
    list->scrollEnd();
    pass();
    EXPECT_EQ(list->distY(), -300);  // the end clamp: 500 of content in a 200 mask
    EXPECT_TRUE(list->isScrollEnd());
    // At the end there is no further page, so the list goes back to the start.
    list->scrollNextPage();
    pass();
    EXPECT_EQ(list->distY(), 0);
}

TEST_F(ScrollHandlerTest, AFlingAddsADecayingStepAtEachTick) {
    struct Case {
        std::string direction;
        int ticks;
        double distance;
    };
    // The fling repeats the last step of 30 and shrinks it at each tick, ending before a step
    // would drop below 1. The vertical values fit a factor of 0.9, 30 * (1 - 0.9^33) / 0.1 =
    // 290.73, and the horizontal ones a factor of 0.7, 30 * (1 - 0.7^10) / 0.3 = 97.18.
    for (const Case& c : {Case{ScrollHandler::SCROLL_DIRECTION_DOWN, 33, 290.73},
                          Case{ScrollHandler::SCROLL_DIRECTION_RIGHT, 10, 97.18}}) {
        stage->removeChildren();
        // A fresh owner keeps the second case from finding the first list under the same name.
        owner = testing::ClipOwner();
        makeList(400, 400, c.direction);
        start();
        // Forty items of 400 leave far more room than the fling needs, so the end of the content
        // does not cut it short.
        fill(40, 400, 400);
        pass();
        const bool horizontal = c.direction == ScrollHandler::SCROLL_DIRECTION_RIGHT;
        auto along = [&] { return horizontal ? list->distX() : list->distY(); };
        auto at = [&](double offset) { return horizontal ? rt::Point{300 + offset, 200} : rt::Point{200, 300 + offset}; };
        // Steps of -60 and then -30: the fling starts with -30.
        pointer.press(at(0));
        pointer.move(at(-60));
        pointer.move(at(-90));
        pointer.release(at(-90));
        const double released = along();
        EXPECT_EQ(released, -90);
        int ticks = 0;
        double last = released;
        // Sixty passes outlast both flings; only those that moved the list are counted.
        for (int i = 0; i < 60; ++i) {
            advance(41);
            if (along() != last) ++ticks;
            last = along();
        }
        EXPECT_EQ(ticks, c.ticks) << c.direction;
        EXPECT_NEAR(released - along(), c.distance, 0.005) << c.direction;
    }
}

TEST_F(ScrollHandlerTest, AReleaseWithTheItemEffectSnapsAnItemToTheOrigin) {
    makeList(400, 300);
    list->enableItemEffect();
    start();
    fill(10, 400, 80);
    pass();
    // Steps of -60 and -20 and the last step again: scrolled 100, past item
    // 0's middle, short of item 1's.
    pointer.press({200, 200});
    pointer.move({200, 140});
    pointer.move({200, 120});
    pointer.release({200, 120});
    pass();
    // Item 0 has its middle at 40 and item 1 at 80 + 40 = 120. The scroll of 100 lies between
    // them, so item 1, which starts at 80, is pulled to the origin.
    EXPECT_EQ(list->distY(), -80);
}

TEST_F(ScrollHandlerTest, AnItemAddedWhileAWalkWaitsForAClipStartsALayoutThatReplacesIt) {
    makeList(400, 400);
    start();
    auto slow = std::make_shared<ScrollItemHandler>();
    ScrollItemHandler::ClipCallback answer;
    int asked = 0;
    // Keeps the callback instead of answering, as a clip that is still loading would.
    slow->setItemSurfaceHandler([&](const ScrollItemHandler::ClipCallback& cb) {
        ++asked;
        answer = cb;
    });
    slow->attach(*list);
    pass();
    ASSERT_TRUE(answer);
    auto quick = addItem(400, 100, 1);
    auto counter = std::make_shared<CountingComponent>("counter");
    counter->attach(*quick);
    pass();  // the new layout waits for the same clip
    // Two layouts have waited for the clip, yet it was requested once, and the walk does not skip
    // ahead to build the quick item.
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(built[0]);

    answer(ScrollListClips::item(400, 100));
    pass();
    EXPECT_TRUE(inContainer(*slow));
    EXPECT_TRUE(inContainer(*quick));
    EXPECT_EQ(quick->getSurface()->y(), 100);
    // A single activation shows that the replaced walk did not also go on when the clip arrived.
    EXPECT_EQ(counter->activations, 1);
    EXPECT_TRUE(list->isScrollEnd());
}

}  // namespace
}  // namespace hovrel
