/*
 * Checks the time-zone selector, from the text and order of its rows to what becomes of a choice.
 * The panel is opened with a callback; a choice closes it first and then hands over the zone's
 * name and offset, unless the account is a demo one or cannot be loaded. Opened from the menu, a
 * choice leads to a request to the gateway, and the row's caption waits for the answer. Some names
 * end in a blank, which belongs to the name and has to survive this whole way.
 */
#include "settings_fixture.h"

#include "app/managers/helper_manager.h"
#include "app/managers/storage_manager.h"
#include "app/objects/gateway.h"
#include "app/screens/settings/menu_button_item_handler.h"
#include "app/screens/settings/timezone_selector_panel_handler.h"
#include "app/screens/settings/timezone_table.h"
#include "framework/ui/components/button_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

TEST(TimezoneTableTest, RowTextsKeepTheNameAndWriteTheOffset) {
    // Offsets are written without a plus sign. A name that ends in a blank keeps it, which makes
    // two spaces before the bracket.
    const std::vector<std::pair<TimezoneEntry, std::string>> cases = {
        {{"Aktau", 5}, "Aktau (GMT5:00)"},
        {{"Alaska ", -9}, "Alaska  (GMT-9:00)"},
        {{"Abidjan ", 0}, "Abidjan  (GMT0:00)"},
        {{"中国时间-北京", 8}, "中国时间-北京 (GMT8:00)"},
    };
    for (const auto& [zone, text] : cases) EXPECT_EQ(timezoneRowText(zone), text);
}

class TimezoneSelectorTest : public SettingsTest {
protected:
    // The mark is the state of the row's button: 1 for the gateway's zone, 0 for the others, so
    // marked() can count by adding them up.
    struct Row {
        std::string text;
        int mark;
        std::shared_ptr<rt::MovieClip> button;
    };

    void openSelector() {
        TimezoneSelectorPanelHandler::singleton()->start({{"cbConfirm", TimezoneSelectorPanelHandler::Callback(
                                                                             [this](const std::string& name, int offset) {
                                                                                 // Joined with a bar, so that a blank at the end of a
                                                                                 // name stays visible, as in "Alaska |-9".
                                                                                 chosen.push_back(name + "|" + std::to_string(offset));
                                                                             })}});
        finishFadeIn();
        // The rows are put in order after a delay, so reading them sooner could show them
        // unsorted. The extra 20 ms carry the clock past it.
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    }
    std::vector<Row> rows() const {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            TimezoneSelectorPanelHandler::singleton()->getInstanceSurface(TimezoneSelectorPanelHandler::LIST));
        std::vector<Row> found;
        // The loop has no bound of its own; it ends at the first index for which getItem() gives
        // no movie clip.
        for (int i = 0;; ++i) {
            auto row = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
            if (!row) return found;
            auto button = row->getChildAs<rt::MovieClip>("btnEnable");
            found.push_back({row->getChildAs<rt::TextField>("tfInfo")->text(), StateButtonHelper::getState(button), button});
        }
    }
    // Returns a reference into the vector passed in. With a temporary, as in choose(rowOf(rows(),
    // ...)), it holds until the end of that statement and must not be kept longer.
    const Row& rowOf(const std::vector<Row>& all, const std::string& text) const {
        for (const auto& row : all)
            if (row.text == text) return row;
        throw std::logic_error("no zone row " + text);
    }
    void choose(const Row& row) {
        // Passes the button's present state along, so the same helper serves the marked row and
        // the unmarked ones.
        StateButtonHelper::click(row.button, StateButtonHelper::getState(row.button));
        finishFadeOut();
    }
    int marked(const std::vector<Row>& all) const {
        int count = 0;
        for (const auto& row : all) count += row.mark;
        return count;
    }

    std::vector<std::string> chosen;
};

TEST_F(TimezoneSelectorTest, AllZonesStandByTheirAbsoluteOffsetHighestFirstWithTheGatewaysZoneMarked) {
    logInAs("owner", 0, Json::array());
    openSelector();
    const auto all = rows();
    ASSERT_EQ(all.size(), 298u);
    EXPECT_EQ(all.front().text, "Christmas Island (GMT14:00)");
    int previous = 14;
    for (const auto& row : all) {
        const auto gmt = row.text.rfind("(GMT");
        // Skips the four characters of "(GMT" and lets stoi stop at the colon: "(GMT-9:00)" gives
        // -9 and then 9. Rows are thus compared by distance from zero, with -9 standing among the
        // nines.
        const int offset = std::abs(std::stoi(row.text.substr(gmt + 4)));
        EXPECT_LE(offset, previous) << row.text;
        previous = offset;
    }
    // With 298 rows these are indexes 275 to 297: the 23 zones with offset zero come last, in
    // whatever order among themselves.
    for (std::size_t i = all.size() - 23; i < all.size(); ++i) EXPECT_NE(all[i].text.find("(GMT0:00)"), std::string::npos);
    EXPECT_EQ(rowOf(all, "Abidjan  (GMT0:00)").mark, 0);
    EXPECT_EQ(rowOf(all, "中国时间-北京 (GMT8:00)").mark, 1);
    // Other zones share the offset 8, so a mark set by offset instead of name would make this more
    // than one.
    EXPECT_EQ(marked(all), 1);
}

TEST_F(TimezoneSelectorTest, TheMarkFollowsTheGatewayRecordAtEachOpening) {
    logInAs("owner", 0, Json::array(), Json::array(), {{"timezoneName", "Not a zone"}});
    openSelector();
    EXPECT_EQ(marked(rows()), 0);
    TimezoneSelectorPanelHandler::singleton()->close();
    finishFadeOut();
    // The record changes between two openings, so the mark must be worked out anew at the second
    // and not kept from the first.
    receive(gatewayRecord(Json::array(), {{"version", 2}, {"timezoneName", "Alaska "}, {"timezone", -9}}));
    openSelector();
    const auto all = rows();
    EXPECT_EQ(rowOf(all, "Alaska  (GMT-9:00)").mark, 1);
    EXPECT_EQ(marked(all), 1);
}

TEST_F(TimezoneSelectorTest, AChoiceClosesTheSelectorAndHandsTheZoneBackWithItsBlank) {
    logInAs("owner", 0, Json::array());
    openSelector();
    choose(rowOf(rows(), "Alaska  (GMT-9:00)"));
    EXPECT_FALSE(TimezoneSelectorPanelHandler::singleton()->isActived());
    openSelector();
    choose(rowOf(rows(), "中国时间-北京 (GMT8:00)"));  // the marked one goes again
    EXPECT_EQ(chosen, (std::vector<std::string>{"Alaska |-9", "中国时间-北京|8"}));
}

TEST_F(TimezoneSelectorTest, TheDemoAccountIsRefusedAfterTheSelectorClosed) {
    // Type 2 is the demo account. It may open the selector and click a row; the refusal comes
    // after the panel has closed, in place of the callback.
    logInAs("guest", 2, Json::array());
    openSelector();
    choose(rows().front());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(topDialogText(), "The demo account can not use function!");
}

TEST_F(TimezoneSelectorTest, NothingIsHandedBackWhenTheAccountCannotBeLoaded) {
    logInAs("owner", 0, Json::array());
    StorageManager::setLoginName("nobody");  // an account the cache does not hold
    openSelector();
    choose(rows().front());
    // Answers the pending read with no records, so the choice is settled without an account and
    // the callback stays uncalled.
    serveReads(Json::array());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(TimezoneSelectorTest, TheMenusZoneRowSendsTheChoiceAndShowsItOnlyAfterSuccess) {
    logInAs("owner", 0, Json::array());
    openMenu();
    // Held by pointer because the row is found by its caption, and that caption is about to
    // change.
    auto zoneRow = menuRow("中国时间-北京");
    tapRow("中国时间-北京");
    finishFadeIn();
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    StateButtonHelper::click(rowOf(rows(), "Alaska  (GMT-9:00)").button, 0);
    finishFadeOut();
    const ApiRequest request = lastSent();
    EXPECT_EQ(request.message.value("opcode", ""), "timezone");
    EXPECT_EQ(request.message.value("name", ""), "Alaska ");
    EXPECT_EQ(request.message.value("timezone", 0), -9);
    // The request is out but unanswered, so the old zone must still stand here.
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(zoneRow->getInstanceSurface("btnMenu"))),
              "中国时间-北京");
    // The answer is matched to the request by its seq. Result 0 is success; the 5 further down is
    // a refusal.
    answerResult(request.message["seq"].get<int>(), 0);
    advance(50);
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(zoneRow->getInstanceSurface("btnMenu"))),
              "Alaska ");

    // A refused change leaves the caption.
    tapRow("Alaska ");
    finishFadeIn();
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    // The first row is another zone than the one shown, so a caption changed too early or in spite
    // of the refusal would be noticed.
    StateButtonHelper::click(rows().front().button, 0);
    finishFadeOut();
    answerResult(lastSent().message["seq"].get<int>(), 5);
    advance(50);
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(zoneRow->getInstanceSurface("btnMenu"))),
              "Alaska ");
}

}  // namespace
}  // namespace hovrel::testing
