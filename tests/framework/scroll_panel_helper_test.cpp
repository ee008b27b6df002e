#include "framework/ui/panel_manager.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "framework/ui/scroll/slider_bar_helper.h"
#include "framework/ui/scroll/sort_options.h"
#include "support/scroll_list_clips.h"
#include "support/ui_test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using testing::ScrollListClips;
using Helper = ScrollPanelHelper;
using Item = ScrollPanelHelper::Item;

// A list clip on the stage and what the tests read of it.
class ScrollPanelHelperTest : public testing::UiTest {
protected:
    // A list clip on the stage, given its extra children by `decorate`, made a list.
    std::shared_ptr<rt::MovieClip> makeList(int type, double maskWidth, double maskHeight, int row = 1, int col = 1,
                                            std::vector<std::string> sortField = {"order"},
                                            std::optional<int> options = SortOptions::NUMERIC,
                                            const std::function<void(rt::MovieClip&)>& decorate = nullptr) {
        list = ScrollListClips::list(maskWidth, maskHeight);
        if (decorate) decorate(*list);
        stage->addChild(list);
        container = list->getChildAs<rt::DisplayObjectContainer>("container");
        Helper::make(list, type, row, col, std::move(sortField), options);
        return list;
    }

    Item addItem(double width, double height, std::any order = {}) {
        auto item = ScrollListClips::item(width, height);
        if (order.has_value()) item->setProperty("order", std::move(order));
        Helper::addItem(list, item);
        return item;
    }

    // `count` items of one size with orders 0, 1, ..., sorted and laid out.
    std::vector<Item> fill(int count, double width, double height) {
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) items.push_back(addItem(width, height, i));
        advance(100);
        return items;
    }

    double targetX() const { return *container->propertyAs<double>("dx"); }
    double targetY() const { return *container->propertyAs<double>("dy"); }
    bool attached(const Item& item) const { return item->parent() == container.get(); }
    std::vector<int> orders() const {
        std::vector<int> result;
        Helper::travselItems(list, [&](const Item& item) { result.push_back(std::any_cast<int>(*item->property("order"))); });
        return result;
    }

    static void addButton(rt::MovieClip& clip, const std::string& name, double y) {
        auto button = buttonClip(name, 2);
        button->setPosition(500, y);
        clip.addChild(button);
    }

    // A drag through the given stage points, released at the last one.
    void drag(const std::vector<rt::Point>& points) {
        pointer.press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i) pointer.move(points[i]);
        pointer.release(points.back());
    }

    std::shared_ptr<rt::MovieClip> list;
    std::shared_ptr<rt::DisplayObjectContainer> container;
};

TEST_F(ScrollPanelHelperTest, AnEmptyListRestsAtTheOriginAndIgnoresItemMoves) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    std::vector<int> told;
    Helper::enableItemEffect(list, [&](int index) { told.push_back(index); });

    Helper::scrollItem(list, 3);
    Helper::scrollLoop(list);
    Helper::clear(list);
    EXPECT_EQ(targetY(), 0);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Helper::getCurItem(list), 0);
    EXPECT_EQ(Helper::getMaxPage(list), 0);
    EXPECT_EQ(Helper::getItem(list, 0), nullptr);

    // A drag on the container (a drawn background gives it an area).
    auto background = ScrollListClips::item(400, 240);
    container->addChild(background);
    drag({{100, 200}, {100, 140}, {100, 100}});
    EXPECT_EQ(targetY(), 0);
    EXPECT_TRUE(told.empty());
}

TEST_F(ScrollPanelHelperTest, AZeroLengthMaskGivesPageZeroInsteadOfDividing) {
    makeList(Helper::SCROLL_TYPE_H, 0, 240);
    fill(3, 100, 80);
    EXPECT_EQ(Helper::getCurPage(list), 0);
    EXPECT_EQ(Helper::getMaxPage(list), 0);
}

TEST_F(ScrollPanelHelperTest, SortsOnTheKeyByTheOptions) {
    struct Case {
        std::optional<int> options;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {10, 9}},                                       // as text: "10" before "9"
        {SortOptions::NUMERIC, {9, 10}},                               // as numbers
        {SortOptions::NUMERIC | SortOptions::DESCENDING, {10, 9}},     // as numbers, largest first
        {SortOptions::DESCENDING, {9, 10}},                            // as text, largest first
    };
    for (const Case& c : cases) {
        makeList(Helper::SCROLL_TYPE_V, 400, 240, 1, 1, {"order"}, c.options);
        addItem(400, 80, 9);
        addItem(400, 80, 10);
        advance(100);
        EXPECT_EQ(orders(), c.expected) << "options " << c.options.value_or(-1);
    }
}

TEST_F(ScrollPanelHelperTest, LaterFieldsBreakTiesAndTextsThatAreNoNumberSortLast) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240, 1, 1, {"ir", "order"}, SortOptions::NUMERIC);
    auto keyed = [&](std::any ir, int order) {
        auto item = ScrollListClips::item(400, 80);
        item->setProperty("ir", std::move(ir));
        item->setProperty("order", order);
        Helper::addItem(list, item);
    };
    keyed(std::string("x"), 0);
    keyed(1, 5);
    keyed(std::string("1"), 2);
    keyed(0.5, 9);
    advance(100);
    EXPECT_EQ(orders(), (std::vector<int>{9, 2, 5, 0}));
}

TEST_F(ScrollPanelHelperTest, ABurstOfAdditionsSortsAndLaysOutOnce100MsAfterTheLast) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    std::vector<Item> items;
    for (int i = 0; i < 10; ++i) {
        items.push_back(addItem(400, 80, 9 - i));
        advance(50);
    }
    // 50 ms after the tenth addition nothing has been laid out yet.
    EXPECT_EQ(container->numChildren(), 0);
    advance(49);
    EXPECT_EQ(container->numChildren(), 0);
    advance(1);
    EXPECT_EQ(orders(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(attached(items[9]));  // order 0, at the top
    EXPECT_EQ(items[9]->y(), 0);
    EXPECT_FALSE(attached(items[0]));  // order 9, far below the window
}

TEST_F(ScrollPanelHelperTest, ReAddingAnItemAfterChangingItsKeyMovesIt100MsLater) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    auto items = fill(3, 400, 80);
    items[0]->setProperty("order", 7);
    Helper::addItem(list, items[0]);
    advance(99);
    EXPECT_EQ(Helper::getItemIdx(list, items[0]), 0);
    advance(1);
    EXPECT_EQ(Helper::getItemIdx(list, items[0]), 2);
    EXPECT_EQ(items[0]->y(), 160);
    EXPECT_EQ(items[1]->y(), 0);
}

TEST_F(ScrollPanelHelperTest, ARemovedItemLeavesAtOnceAndTheRestClosesUpAtTheNextLayout) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    auto items = fill(3, 400, 80);
    Helper::removeItem(list, items[0]);
    EXPECT_FALSE(attached(items[0]));
    EXPECT_EQ(Helper::getItemIdx(list, items[0]), -1);
    EXPECT_EQ(items[1]->y(), 80);
    advance(100);
    EXPECT_EQ(items[1]->y(), 0);
    EXPECT_EQ(items[2]->y(), 80);
}

TEST_F(ScrollPanelHelperTest, OnlyItemsThatMeetTheWindowWithAnAreaAreAttached) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    auto items = fill(10, 400, 80);
    // The window is 0..240: items 0 to 2 meet it, item 3 only touches it.
    EXPECT_TRUE(attached(items[0]) && attached(items[2]));
    EXPECT_FALSE(attached(items[3]));
    Helper::scrollItem(list, 4);  // window 320..560
    EXPECT_EQ(targetY(), -320);
    EXPECT_EQ(container->y(), -320);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(attached(items[i]), i >= 4 && i <= 6) << i;
}

// A drag over a long list: each step attaches and detaches only the rows that
// cross the window's edges, in the list's order, and leaves every row where
// the last layout put it.
TEST_F(ScrollPanelHelperTest, ADragStepTouchesOnlyTheRowsCrossingTheWindowsEdges) {
    list = ScrollListClips::list(400, 240);
    stage->addChild(list);
    container = list->getChildAs<rt::DisplayObjectContainer>("container");
    std::vector<std::string> told;
    auto index = [&](const Item& item) { return std::to_string(std::any_cast<int>(*item->property("order"))); };
    Helper::make(list, Helper::SCROLL_TYPE_V, 1, 1, {"order"}, SortOptions::NUMERIC,
                 [&](const Item& item) { told.push_back("+" + index(item)); },
                 [&](const Item& item) { told.push_back("-" + index(item)); });
    auto items = fill(300, 400, 80);
    EXPECT_EQ(told, (std::vector<std::string>{"+0", "+1", "+2"}));
    // A row far from the window, moved by hand: no drag step places it again.
    items[200]->setX(37);

    struct Step {
        double toY;
        std::vector<std::string> told;
    };
    // Each step moves the pointer from the one before; the window begins at
    // the scrolled distance and is 240 long; a drag begins 50 units away
    // from the press.
    const std::vector<Step> steps = {
        {170, {}},                                     // no drag yet
        {140, {"+3"}},                                 // scrolled 30: rows 0 to 3
        {80, {"-0", "+4"}},                            // scrolled 90: rows 1 to 4
        {70, {}},                                      // scrolled 100: rows 1 to 4
        {-170, {"-1", "-2", "-3", "+5", "+6", "+7"}},  // scrolled 340: rows 4 to 7
        {30, {"+1", "+2", "+3", "-5", "-6", "-7"}},    // scrolled 140: rows 1 to 4
    };
    pointer.press({200, 200});
    for (const Step& step : steps) {
        told.clear();
        pointer.move({200, step.toY});
        EXPECT_EQ(told, step.told) << "to " << step.toY;
        const double start = -targetY();
        for (int i = 0; i < 300; ++i) {
            const double top = i * 80.0;
            EXPECT_EQ(attached(items[i]), top < start + 240 && top + 80 > start) << i << " to " << step.toY;
        }
    }
    pointer.release({200, 30});
    EXPECT_EQ(items[200]->x(), 37);
    EXPECT_EQ(items[299]->y(), 299 * 80);
}

TEST_F(ScrollPanelHelperTest, AGridRowAdvancesByTheSizeOfItsLastItem) {
    makeList(Helper::SCROLL_TYPE_V, 640, 600, 1, 2);
    auto first = addItem(300, 100, 0);
    auto second = addItem(320, 150, 1);
    auto third = addItem(300, 100, 2);
    advance(100);
    EXPECT_EQ(first->x(), 0);
    EXPECT_EQ(second->x(), 300);
    EXPECT_EQ(second->y(), 0);
    EXPECT_EQ(third->x(), 0);
    EXPECT_EQ(third->y(), 150);
}

TEST_F(ScrollPanelHelperTest, AReleaseWithTheItemEffectSnapsToTheFirstItemWhoseMiddleIsAhead) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    fill(10, 400, 80);
    std::vector<int> told;
    Helper::enableItemEffect(list, [&](int index) { told.push_back(index); });
    // Steps of -60 and -20, and the last step once more at the release: the
    // scrolled distance reaches 100, past item 0's middle (40), not item 1's (120).
    drag({{200, 200}, {200, 140}, {200, 120}});
    EXPECT_EQ(told, std::vector<int>{1});
    EXPECT_EQ(targetY(), -80);
}

TEST_F(ScrollPanelHelperTest, AReleaseWithThePageEffectGoesToTheNearestPageHeldAtTheEnd) {
    makeList(Helper::SCROLL_TYPE_H, 600, 200);
    fill(5, 300, 200);  // 1500 units: two and a half pages
    std::vector<int> told;
    Helper::enablePageEffect(list, [&](int page) { told.push_back(page); });
    // Steps of -60, -870 and -10, and -10 again at the release: 950 scrolled.
    drag({{590, 100}, {530, 100}, {-340, 100}, {-350, 100}});
    EXPECT_EQ(told, std::vector<int>{2});  // 950 / 600 = 1.58
    EXPECT_EQ(targetX(), 600 - 1500);      // page 2 would be -1200: the end holds
    EXPECT_EQ(Helper::getMaxPage(list), 3);
}

TEST_F(ScrollPanelHelperTest, AFlingAddsADecayingStepAtEachTick) {
    struct Case {
        int type;
        int ticks;
        double distance;
    };
    for (const Case& c : {Case{Helper::SCROLL_TYPE_V, 29, 190.58}, Case{Helper::SCROLL_TYPE_H, 9, 63.98}}) {
        const bool horizontal = c.type == Helper::SCROLL_TYPE_H;
        makeList(c.type, 400, 400);
        fill(40, 400, 400);
        auto along = [&] { return horizontal ? targetX() : targetY(); };
        auto at = [&](double offset) { return horizontal ? rt::Point{300 + offset, 200} : rt::Point{200, 300 + offset}; };
        // Steps of -60 and then -20: the fling starts with -20.
        drag({at(0), at(-60), at(-80)});
        const double released = along();
        EXPECT_EQ(released, -80);
        int ticks = 0;
        double last = released;
        for (int i = 0; i < 60; ++i) {
            advance(41);
            if (along() != last) ++ticks;
            last = along();
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_NEAR(released - along(), c.distance, 0.005);
    }
}

TEST_F(ScrollPanelHelperTest, ContentShorterThanTheMaskEndsEveryMoveAtTheOrigin) {
    makeList(Helper::SCROLL_TYPE_V, 400, 400, 1, 1, {"order"}, SortOptions::NUMERIC, [](rt::MovieClip& clip) {
        addButton(clip, "btnScrollDown", 0);
        addButton(clip, "btnScrollEndDown", 200);
    });
    fill(2, 400, 80);

    drag({{200, 100}, {200, 30}, {200, 10}});
    advance(2000);  // the fling runs out
    EXPECT_EQ(targetY(), 0);
    pointer.tap(*list->getChildByName("btnScrollDown"));
    advance(200);
    EXPECT_EQ(targetY(), 0);
    pointer.tap(*list->getChildByName("btnScrollEndDown"));
    advance(200);
    EXPECT_EQ(targetY(), 0);
}

TEST_F(ScrollPanelHelperTest, ScrollButtonsMoveByTheMaskAndToTheEnds) {
    const std::vector<std::string> names = {"btnScrollDown", "btnScrollUp", "btnScrollEndDown", "btnScrollEndUp"};
    makeList(Helper::SCROLL_TYPE_V, 400, 200, 1, 1, {"order"}, SortOptions::NUMERIC, [&](rt::MovieClip& clip) {
        for (std::size_t i = 0; i < names.size(); ++i) addButton(clip, names[i], 100.0 * static_cast<double>(i));
    });
    fill(10, 400, 100);  // 1000 units
    auto tap = [&](const std::string& name) {
        pointer.tap(*list->getChildByName(name));
        advance(200);
        return targetY();
    };
    EXPECT_EQ(tap("btnScrollDown"), -200);
    EXPECT_EQ(tap("btnScrollDown"), -400);
    EXPECT_EQ(tap("btnScrollUp"), -200);
    EXPECT_EQ(tap("btnScrollEndDown"), -800);
    EXPECT_EQ(tap("btnScrollDown"), -800);
    EXPECT_EQ(tap("btnScrollEndUp"), 0);
}

TEST_F(ScrollPanelHelperTest, DraggingTheSliderNearItsEndScrollsTheListToItsEnd) {
    makeList(Helper::SCROLL_TYPE_V, 400, 200, 1, 1, {"order"}, SortOptions::NUMERIC, [](rt::MovieClip& clip) {
        auto bar = ScrollListClips::sliderBar(false, 200, 40);
        bar->setPosition(420, 0);
        clip.addChild(bar);
    });
    fill(10, 400, 100);
    auto thumb = list->getChildAs<rt::MovieClip>("sliderBar")->getChildAs<rt::MovieClip>("btnSlider");

    // The thumb travels 160 units; 99.5 % of that reports 1.
    pointer.press({440, 20});
    EXPECT_EQ(thumb->currentFrame(), 2);
    pointer.move({440, 20 + 80});
    EXPECT_EQ(thumb->y(), 80);
    EXPECT_EQ(targetY(), -400);  // half way: (1000 - 200) / 2
    pointer.move({440, 20 + 159.2});
    pointer.release({440, 20 + 159.2});
    EXPECT_EQ(thumb->currentFrame(), 1);
    EXPECT_EQ(targetY(), -800);
    // The layout puts the thumb where the list stands: at its end.
    EXPECT_EQ(thumb->y(), 160);

    Helper::scrollItem(list, 2);
    EXPECT_EQ(thumb->y(), 40);  // 200 of 800
}

TEST_F(ScrollPanelHelperTest, AReleaseAwayFromTheThumbEndsTheDragWithoutAReport) {
    auto bar = ScrollListClips::sliderBar(true, 300, 50);
    stage->addChild(bar);
    std::vector<double> reports;
    SliderBarHelper::make(bar, SliderBarHelper::SLIDER_TYPE_H, [&](double p) { reports.push_back(p); });
    auto thumb = bar->getChildAs<rt::MovieClip>("btnSlider");

    pointer.press({25, 25});
    pointer.move({150, 300});  // off the bar: the thumb follows along its axis only
    EXPECT_EQ(thumb->x(), 125);
    EXPECT_EQ(thumb->y(), 0);
    pointer.move({-500, 25});
    EXPECT_EQ(thumb->x(), 0);
    pointer.move({100, 400});
    pointer.release({100, 400});
    EXPECT_EQ(reports, (std::vector<double>{0.5, 0, 0.3}));
    EXPECT_EQ(thumb->currentFrame(), 1);
    pointer.move({200, 25});
    EXPECT_EQ(reports.size(), 3u);

    // A thumb as long as its bar reports the start instead of dividing by zero.
    SliderBarHelper::setSlider(bar, 0);
    SliderBarHelper::scaleSlider(bar, 50);
    pointer.press({25, 25});
    pointer.release({25, 25});
    EXPECT_EQ(reports.back(), 0);
}

TEST_F(ScrollPanelHelperTest, ClearTellsEveryItemDetachesThemAndReturnsToTheOrigin) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    auto items = fill(10, 400, 80);
    Helper::scrollItem(list, 5);
    std::vector<Item> told;
    Helper::clear(list, [&](const Item& item) { told.push_back(item); });
    EXPECT_EQ(told, items);
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(targetY(), 0);
    EXPECT_EQ(Helper::getItem(list, 0), nullptr);
}

TEST_F(ScrollPanelHelperTest, FixHeightStretchesTheMaskToTheScreensBottom) {
    PanelManager::singleton()->setup(stage, {{"windowWidth", 640.0}, {"windowHeight", 920.0}});
    list = ScrollListClips::list(400, 100, 0, 50);
    list->setPosition(0, 100);
    stage->addChild(list);
    Helper::make(list, Helper::SCROLL_TYPE_V);
    Helper::fixHeight(list);
    EXPECT_EQ(list->getChildByName("maskContainer")->height(), 920 - 100 - 50);
    Helper::fixHeight(list, 5);
    EXPECT_EQ(list->getChildByName("maskContainer")->height(), 920 - 100 - 50 + 5);
}

TEST_F(ScrollPanelHelperTest, TheScrollEffectAnimatesTowardTheNewestTarget) {
    makeList(Helper::SCROLL_TYPE_V, 400, 240);
    auto items = fill(10, 400, 80);
    Helper::enableScrollEffect(list);
    Helper::scrollItem(list, 3);
    advance(100);
    Helper::scrollItem(list, 5);
    // Attachment follows the target at once, the container the animation.
    EXPECT_TRUE(attached(items[5]));
    EXPECT_FALSE(attached(items[0]));
    EXPECT_GT(container->y(), -400);
    advance(320);  // 0.3 s, to the end of the frame that finishes it
    EXPECT_EQ(container->y(), -400);
}

}  // namespace
}  // namespace hovrel
