/*
 * Tests the date and time pickers by opening them with given values, turning their wheels and
 * reading what the confirm callback gets. Both pickers are shared singletons, so a test that
 * reopens one first lets it fade out. The wheels are checked through their scroll offset, in rows
 * of 64 units, and through the text fields that show the chosen value. The last test goes through
 * a time button, which opens the time picker and takes over the result.
 */
#include "app/components/button_time_handler.h"
#include "app/managers/utility.h"
#include "app/dialogs/date_picker_panel_handler.h"
#include "app/dialogs/time_picker_panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/clip_owner.h"
#include "support/dialog_test.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace hovrel {
namespace {

using Date = std::array<int, 3>;

class PickerPanelTest : public testing::DialogTest {
protected:
    // Fixes the zone at UTC+8 so that the results don't depend on the machine. The setting is
    // static and outlives the fixture, so the destructor clears it again.
    PickerPanelTest() { Utility::setDeviceTimeZone(Utility::fixedTimeZone(8)); }
    ~PickerPanelTest() override { Utility::setDeviceTimeZone(nullptr); }

    // The returned callback holds this, so it may only be called while the fixture exists. It
    // appends to dates, which lets a test see how often it was called as well as with what.
    auto recordDate() {
        return [this](int year, int month, int day) { dates.push_back({year, month, day}); };
    }
    void openDate(PanelParam param) {
        date->start(param);
        finishFadeIn();
    }
    std::shared_ptr<rt::DisplayObjectContainer> wheel(const PanelHandler& panel, const std::string& name) const {
        return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface(name));
    }
    // Returns "<no row>" for a missing row, because a blank row has an empty caption and the two
    // must stay distinguishable.
    static std::string rowCaption(const std::shared_ptr<rt::DisplayObjectContainer>& list, int index) {
        auto row = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, index));
        return row ? row->getChildAs<rt::TextField>("tfCaption")->text() : "<no row>";
    }
    // Reads dy, the offset the wheel is heading for, which can be ahead of the container's present
    // y() while it is still moving.
    static double targetOf(const std::shared_ptr<rt::DisplayObjectContainer>& list) {
        return *list->getChildByName("container")->propertyAs<double>("dy");
    }

    std::shared_ptr<DatePickerPanelHandler> date = DatePickerPanelHandler::singleton();
    std::shared_ptr<TimePickerPanelHandler> time = TimePickerPanelHandler::singleton();
    std::vector<Date> dates;
};

TEST_F(PickerPanelTest, ValuesAreBroughtIntoTheWheelsAndReturnedAsShown) {
    struct Case {
        Date given;
        Date shown;
    };
    // Each part is limited on its own: years to 2013 through 2062, and 13 and 40 to 12 and 31.
    const std::vector<Case> cases = {
        {{2000, 6, 15}, {2013, 6, 15}},
        {{2100, 13, 40}, {2062, 12, 31}},
        {{2024, 2, 31}, {2024, 2, 31}},  // the day is not held to the month
        {{2013, 1, 1}, {2013, 1, 1}},
    };
    for (const Case& c : cases) {
        // dates lives as long as the fixture, so without this the second case would also see the
        // first one's result.
        dates.clear();
        openDate({{"year", c.given[0]}, {"month", c.given[1]}, {"day", c.given[2]}, {"cbConfirm", recordDate()}});
        EXPECT_EQ(textOf(*date, "tfYear"), std::to_string(c.shown[0]));
        EXPECT_EQ(textOf(*date, "tfMonth"), std::to_string(c.shown[1]));
        EXPECT_EQ(textOf(*date, "tfDay"), std::to_string(c.shown[2]));
        tapChild(*date, "btnConfirm");
        EXPECT_EQ(dates, std::vector<Date>{c.shown});
        finishFadeOut();
        EXPECT_FALSE(date->isActived());
    }
}

TEST_F(PickerPanelTest, EachWheelHasThreeBlankRowsAtEachEndAndTheValueInTheMiddleRow) {
    time->start({{"hour", 7}, {"min", 0}});
    finishFadeIn();
    auto minutes = wheel(*time, "minList");
    EXPECT_EQ(rowCaption(minutes, 0), "");
    EXPECT_EQ(rowCaption(minutes, 2), "");
    EXPECT_EQ(rowCaption(minutes, 3), "0");
    // With three blank rows in front, minute m has index m + 3. 60 values and 6 blanks make 66
    // rows, so index 65 is the last one.
    EXPECT_EQ(rowCaption(minutes, 62), "59");
    EXPECT_EQ(rowCaption(minutes, 65), "");
    EXPECT_EQ(rowCaption(minutes, 66), "<no row>");
    EXPECT_EQ(targetOf(minutes), 0);  // minute 0's row (index 3) is the middle of seven
    EXPECT_EQ(ScrollPanelHelper::getItem(minutes, 3)->y(), 3 * 64);

    auto hours = wheel(*time, "hourList");
    // Seven rows are visible and the middle one is three below the top. Hour 7 has index 10, so
    // row 7 must be on top, which puts the offset at -7 * 64 = -448.
    EXPECT_EQ(targetOf(hours), -7 * 64);
    EXPECT_EQ(rowCaption(hours, 7 + 3), "7");
    EXPECT_EQ(textOf(*time, "tfHour"), "7");
    EXPECT_EQ(textOf(*time, "tfMin"), "0");
}

TEST_F(PickerPanelTest, AFlingPastTheEndOfAWheelLeavesItsLastValue) {
    openDate({{"year", 2020}, {"month", 5}, {"day", 5}, {"cbConfirm", recordDate()}});
    auto years = wheel(*date, "yearList");
    const rt::Point start = years->localToGlobal({80, 400});
    pointer.press(start);
    pointer.move({start.x, start.y - 60});
    // The drag goes far beyond the end: the years 2013 to 2062 give 50 values and 56 rows with the
    // blanks, so the offset can reach no lower than -(56 - 7) * 64 = -3136.
    pointer.move({start.x, start.y - 3540});
    EXPECT_EQ(textOf(*date, "tfYear"), "2020");  // nothing changes during the drag
    pointer.move({start.x, start.y - 3640});
    pointer.release({start.x, start.y - 3640});
    // The value is already settled at the release, before the wheel has come to rest.
    EXPECT_EQ(textOf(*date, "tfYear"), "2062");
    advance(400);
    EXPECT_EQ(targetOf(years), -(56 - 7) * 64);  // the last value in the middle row
    // After the wait the actual position has caught up with the target.
    EXPECT_EQ(years->getChildByName("container")->y(), -(56 - 7) * 64);
    tapChild(*date, "btnConfirm");
    EXPECT_EQ(dates, (std::vector<Date>{{2062, 5, 5}}));
}

TEST_F(PickerPanelTest, ADragSnapsToARowAndChoosesTheValueBelowTheTopRow) {
    openDate({{"year", 2020}, {"month", 5}, {"day", 5}, {"cbConfirm", recordDate()}});
    auto months = wheel(*date, "monthList");
    const rt::Point start = months->localToGlobal({80, 300});
    // Steps of -60 and -70, and -70 again at the release: 200 units further,
    // past the middle of the third row down.
    pointer.press(start);
    pointer.move({start.x, start.y - 60});
    pointer.move({start.x, start.y - 130});
    pointer.release({start.x, start.y - 130});
    // May is value index 4, so the wheel starts at -256. Another 200 units give -456, and the
    // nearest row edge is -448, or seven rows. Value index 7 is month 8.
    EXPECT_EQ(textOf(*date, "tfMonth"), "8");
    EXPECT_EQ(targetOf(months), -7 * 64);
    tapChild(*date, "btnConfirm");
    EXPECT_EQ(dates, (std::vector<Date>{{2020, 8, 5}}));
}

TEST_F(PickerPanelTest, TheBackKeyClosesWithoutACallAndALaterStartKeepsTheCallback) {
    openDate({{"year", 2020}, {"month", 1}, {"day", 2}, {"cbConfirm", recordDate()}});
    EXPECT_TRUE(pressBackKey());
    finishFadeOut();
    EXPECT_FALSE(date->isActived());
    // Closing with the back key counts as cancelling, so the callback must not have run.
    EXPECT_TRUE(dates.empty());

    // This start passes no cbConfirm, yet the confirm below still reaches the callback from the
    // first start, now with the new date.
    openDate({{"year", 2021}, {"month", 3}, {"day", 4}});
    tapChild(*date, "btnConfirm");
    EXPECT_EQ(dates, (std::vector<Date>{{2021, 3, 4}}));
}

TEST_F(PickerPanelTest, WithoutValuesThePickersOpenAtTheDeviceClock) {
    // In UTC this moment is still 14 November, 22:13:20. Day 15 and hour 6 below therefore show
    // that the device time zone is applied.
    loop().setWallClockMs(1'700'000'000'000);  // 2023-11-15 06:13:20 at UTC+8
    openDate({{"cbConfirm", recordDate()}});
    tapChild(*date, "btnConfirm");
    EXPECT_EQ(dates, (std::vector<Date>{{2023, 11, 15}}));
    // Stays empty until the callback runs, so a missing call can't be mistaken for midnight.
    std::optional<std::pair<int, int>> picked;
    time->start({{"cbConfirm", [&](int h, int m) { picked = {h, m}; }}});
    finishFadeIn();
    tapChild(*time, "btnConfirm");
    EXPECT_EQ(picked, (std::pair<int, int>{6, 13}));
}

TEST_F(PickerPanelTest, ATimeButtonShowsItsTimeAndTakesTheOnePickedInThePicker) {
    testing::ClipOwner screen;
    screen.clip->addChild(buttonClip("btnFrom", 2));
    stage->addChild(screen.clip);
    // The handler finds its clip by this name, so it must match the clip added to the screen
    // above. attach, onLoaded and onActive then take it through its start-up steps by hand, in
    // that order.
    auto button = std::make_shared<ButtonTimeHandler>("btnFrom");
    button->attach(screen);
    button->onLoaded();
    button->onActive();
    auto clip = screen.clip->getChildAs<rt::MovieClip>("btnFrom");
    // Before a time is set the caption is blank although hour() already gives 0, so the caption is
    // what tells unset from midnight.
    EXPECT_EQ(captionOf(*clip), "");
    EXPECT_EQ(button->hour(), 0);

    button->setTime(9, 0);
    // The button pads to two digits, while the picker's own field below shows a plain 9.
    EXPECT_EQ(captionOf(*clip), "09:00");
    pointer.tap(*clip);
    advance(200);
    ASSERT_EQ(topPanel(), time);
    finishFadeIn();
    EXPECT_EQ(textOf(*time, "tfHour"), "9");
    // The user turns the wheels to 18:30.
    ScrollPanelHelper::scrollItem(wheel(*time, "hourList"), 18);
    // scrollItem takes the row to put on top. Row 30 on top brings row 33 to the middle, and with
    // three blanks in front that is minute 30, so the value itself can be passed.
    ScrollPanelHelper::scrollItem(wheel(*time, "minList"), 30);
    tapChild(*time, "btnConfirm");
    EXPECT_EQ(captionOf(*clip), "18:30");
    EXPECT_EQ(button->hour(), 18);
    EXPECT_EQ(button->min(), 30);
}

}  // namespace
}  // namespace hovrel
