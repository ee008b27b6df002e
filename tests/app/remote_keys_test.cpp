/*
 * Tests the special keys of the pads: air conditioner presets, the favourites list and the channel
 * browser. Each test logs in with records made for it, opens the pad, then taps, double-taps or
 * holds a key and checks both what is shown and which requests were written. Dialog chains go
 * forward as the test finishes fades and answers the newest request, so these steps must keep
 * their order. Browsing depends on the simulated clock and on a stop flag shared with the screen
 * routes.
 */
#include "remote_fixture.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "app/objects/ir.h"
#include "framework/ao/accessor_factory.h"
#include "app/screens/remote/channel_browser_key.h"
#include "app/screens/remote/ir_wait_panel_handler.h"
#include "app/screens/remote/remoter_add_favorite_panel_handler.h"
#include "app/screens/remote/remoter_air_configure_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/components/radio_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class RemoteKeysTest : public RemoteTest {
protected:
    // A preset on IR_B; tests that send a second record for the same id raise the version so that
    // it replaces the first.
    static Json custom(const std::string& id, Json configure, int code = 9, int version = 1) {
        return {{"accessorType", 216}, {"id", id}, {"version", version}, {"ir", IR_B}, {"code", code},
                {"configure", std::move(configure)}};
    }
    static Json favorite(int index, Json codes) {
        return {{"accessorType", 214}, {"id", "fav" + std::to_string(index)}, {"version", 1},
                {"name", "Channel " + std::to_string(index)}, {"ir", IR_A}, {"codes", std::move(codes)}};
    }
    // The key must have a movie clip of this name, as the cast is used without a check.
    int frameOf(const char* keyName, const char* child) const {
        return std::dynamic_pointer_cast<rt::MovieClip>(key(keyName)->getChildByName(child))->currentFrame();
    }
    std::string tempOf(const char* keyName) const {
        return std::dynamic_pointer_cast<rt::TextField>(key(keyName)->getChildByName("tfTemp"))->text();
    }
    // Reads items until the list returns none. The result includes the item for adding a
    // favourite, which comes last.
    std::vector<std::shared_ptr<rt::MovieClip>> favoriteItems() const {
        std::vector<std::shared_ptr<rt::MovieClip>> items;
        for (int i = 0; auto item = ScrollPanelHelper::getItem(key("favorites"), i); ++i)
            items.push_back(std::dynamic_pointer_cast<rt::MovieClip>(item));
        return items;
    }
    std::vector<std::string> favoriteCaptions() const {
        std::vector<std::string> captions;
        for (const auto& item : favoriteItems()) captions.push_back(captionOf(*item));
        return captions;
    }
    // Confirms at once, so the caller sees either the refusal message or the save request next.
    void typeFavorite(const std::string& name, const std::string& channel) {
        const auto& dialog = RemoterAddFavoritePanelHandler::singleton();
        std::dynamic_pointer_cast<rt::TextField>(dialog->getInstanceSurface("tfName"))->setText(name);
        std::dynamic_pointer_cast<rt::TextField>(dialog->getInstanceSurface("tfChannel"))->setText(channel);
        tapNode(*dialog->getInstanceSurface("btnConfirm"));
    }
};

TEST_F(RemoteKeysTest, AirPresetsShowModeWindAndTemperatureAndFollowTheirRecord) {
    logIn({remoterRecord(2, {{"customs", {{"btnAir0", "c0"}, {"btnAir1", "c1"}}}}),
           custom("c0", {{"mode", 2}, {"temp", 26}, {"wind", 1}}), custom("c1", {{"mode", 3}})});
    openPad();
    struct Case {
        const char* key;
        int state, mode, wind;
        std::string temp;
    };
    // A preset's mode is shown on frame mode + 2 and its wind on frame wind + 1: mode 2 is frame 4
    // and wind 1 is frame 2. For c1, the missing wind and temperature are shown as 0, giving frame
    // 1 and "0". btnAir2 has no preset, so it is in state 1 with the mode on frame 1 and no
    // temperature text.
    for (const Case& c : {Case{"btnAir0", 0, 4, 2, "26"}, Case{"btnAir1", 0, 5, 1, "0"}, Case{"btnAir2", 1, 1, 1, ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(StateButtonHelper::getState(key(c.key)), c.state);
        EXPECT_EQ(frameOf(c.key, "mode"), c.mode);
        // The wind frame is checked for keys with a preset alone.
        if (c.state == 0) {
            EXPECT_EQ(frameOf(c.key, "wind"), c.wind);
        }
        EXPECT_EQ(tempOf(c.key), c.temp);
    }
    // There is no updatePad() here: the key must follow the preset's record by itself. Mode 0
    // gives frame 2 and wind 3 gives frame 4.
    receive(custom("c0", {{"mode", 0}, {"temp", 18}, {"wind", 3}}, 9, 2));
    EXPECT_EQ(frameOf("btnAir0", "mode"), 2);
    EXPECT_EQ(frameOf("btnAir0", "wind"), 4);
    EXPECT_EQ(tempOf("btnAir0"), "18");

    tapNode(*key("btnAir0"));
    const auto operated = requestsOf("ir_operate");
    ASSERT_EQ(operated.size(), 1u);
    EXPECT_EQ(operated[0].message["irDeviceId"], IR_B);
    EXPECT_EQ(operated[0].message["irSeqIds"], Json::array({9}));
    // A key without a preset sends nothing, so the count stays at the one request from btnAir0.
    tapNode(*key("btnAir2"));
    EXPECT_EQ(requestsOf("ir_operate").size(), 1u);

    clearPad();
    // This record has no temperature, so a key still listening would change its text to "0".
    receive(custom("c0", {{"mode", 1}}, 9, 3));
    EXPECT_EQ(tempOf("btnAir0"), "18");  // no longer listening
}

TEST_F(RemoteKeysTest, HoldingAnAirKeyOpensThePresetDialogAndLearnsWhatItConfirms) {
    logIn({remoterRecord(2, {{"customs", {{"btnAir0", "c0"}}}}), custom("c0", {{"mode", 2}, {"wind", 1}})});
    openPad();
    const auto& dialog = RemoterAirConfigurePanelHandler::singleton();
    pressNode(*key("btnAir3"));
    ASSERT_TRUE(dialog->isActived());
    finishFadeIn();
    // The result is read without a check, so the group must have a checked button.
    auto checked = [&](const char* group) {
        return *std::dynamic_pointer_cast<RadioHandler>(dialog->getComponent(group))->checkedInstance();
    };
    // btnAir3 has no preset, so the dialog opens with its defaults: mode 0, wind 0 and 20 degrees.
    EXPECT_EQ(checked("mode"), "btnMode0");
    EXPECT_EQ(checked("wind"), "btnWind0");
    EXPECT_EQ(textIn(*dialog, "tfTemp"), "20");
    // Opening the dialog must not remove anything yet; leaving it by btnReturn changes nothing
    // either.
    EXPECT_TRUE(requestsOf("remoter_delete_custom").empty());
    tapNode(*dialog->getInstanceSurface("btnReturn"));
    finishFadeOut();

    pressNode(*key("btnAir0"));
    finishFadeIn();
    EXPECT_EQ(checked("mode"), "btnMode2");
    EXPECT_EQ(checked("wind"), "btnWind1");
    // The default of 20 is for keys without a preset. This one exists but lacks a temperature,
    // which reads as 0.
    EXPECT_EQ(textIn(*dialog, "tfTemp"), "0");
    tapNode(*dialog->getInstanceSurface("btnMode3"));
    std::dynamic_pointer_cast<rt::TextField>(dialog->getInstanceSurface("tfTemp"))->setText("28");
    tapNode(*dialog->getInstanceSurface("btnConfirm"));
    finishFadeOut();
    // Confirming first asks for the old preset's removal; the picker follows once that request is
    // answered with success.
    const auto removed = requestsOf("remoter_delete_custom");
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(removed[0].message["key"], "btnAir0");

    answerNewest("remoter_delete_custom");
    finishFadeIn();
    IrWaitPanelHandler::singleton()->choose(AccessorFactory::singleton().loadFromCacheAs<IR>(IR_B));
    finishFadeOut();
    answerNewest("ir_learn");
    finishFadeIn();
    // Slot 0 is the lowest free one, as IR_B has no codes. The event must name this controller and
    // slot to be accepted.
    serverEvent("ir_learn", {{"irId", IR_B}, {"irIdx", 0}, {"successed", 1}});
    const auto saved = requestsOf("remoter_save_custom");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].message["ir_id"], IR_B);
    EXPECT_EQ(saved[0].message["ir_idx"], 0);
    // The values from the preset dialog have to survive the picker and the learning dialog. Mode
    // and temperature are the edited ones, wind 1 is kept from the old preset, and the typed "28"
    // is saved as a number.
    EXPECT_EQ(saved[0].message["configure"], (Json{{"mode", 3}, {"temp", 28}, {"wind", 1}}));
    answerNewest("remoter_save_custom");
    EXPECT_EQ(topDialogText(), "Air.c setting succeed!");
}

TEST_F(RemoteKeysTest, FavouritesListInTheirOrderWithTheAddItemLastAndSendTheirCodes) {
    Json ids = Json::array(), records = Json::array();
    // More than nine favourites are needed to tell the record's order from a sort by text, which
    // would put "Channel 10" before "Channel 2".
    for (int i = 1; i <= 11; ++i) {
        ids.push_back("fav" + std::to_string(i));
        records.push_back(favorite(i, {i, 3}));
    }
    records.push_back(favorite(12, {1, 48, 3}));
    ids.push_back("fav12");
    records.push_back(remoterRecord(0, {{"favorites", ids}}));
    logIn(records);
    openPad();
    auto captions = favoriteCaptions();
    // Twelve favourites and the add item.
    ASSERT_EQ(captions.size(), 13u);
    EXPECT_EQ(captions[9], "Channel 10");
    EXPECT_EQ(captions[10], "Channel 11");
    EXPECT_EQ(captions[12], "New My Favour...");

    auto item = favoriteItems()[1];
    tapNode(*item);
    ASSERT_EQ(requestsOf("ir_operate").size(), 1u);
    EXPECT_EQ(requestsOf("ir_operate")[0].message["irSeqIds"], Json::array({2, 3}));
    // A double tap must not count as a tap, so no further codes are sent.
    doubleTapNode(*item);
    EXPECT_EQ(requestsOf("ir_operate").size(), 1u);
    // The click is made on the item directly, since a tap at its position would not reach it. Of
    // its codes 1, 48 and 3, the request carries 1 and 3.
    StateButtonHelper::click(favoriteItems()[11], 0);  // beyond the list's window
    EXPECT_EQ(requestsOf("ir_operate").back().message["irSeqIds"], Json::array({1, 3}));  // the slot beyond the controller left out

    // Holding an item asks for confirmation first; the removal is requested after OK.
    pressNode(*item);
    EXPECT_EQ(dialogs().size(), 1u);
    tapOk();
    const auto deleted = requestsOf("remoter_delete_favorite");
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].message["favorite_id"], "fav2");

    // A favourite's new record renames its item without updatePad(); the wait lets the list settle
    // before it is read.
    receive({{"accessorType", 214}, {"id", "fav1"}, {"version", 2}, {"name", "News"}, {"ir", IR_A}, {"codes", {1, 3}}});
    advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    EXPECT_EQ(favoriteCaptions().front(), "News");
    // Which favourites are listed, and in what order, comes from the remote control's record, so
    // this change needs updatePad(). "News" now follows "Channel 3" because fav1 is named second.
    receive(remoterRecord(0, {{"favorites", {"fav3", "fav1"}}}, 2));
    updatePad();
    EXPECT_EQ(favoriteCaptions(), (std::vector<std::string>{"Channel 3", "News", "New My Favour..."}));
}

TEST_F(RemoteKeysTest, AddingAFavouriteChecksItsKeysAndStoresTheirSlots) {
    // Key 4 is left out and key 3 is on the other controller, which sets up the two refusals
    // below; keys 1 and 2 share IR_A with the confirm key.
    logIn({remoterRecord(0, {{"assciateIrs", {{"btnNum1", IR_A}, {"btnNum2", IR_A}, {"btnNum3", IR_B}, {"btnConfirm", IR_A}}},
                             {"assciateCodes", {{"btnNum1", 1}, {"btnNum2", 2}, {"btnNum3", 5}, {"btnConfirm", 3}}}})});
    openPad();
    tapNode(*favoriteItems().back());
    const auto& dialog = RemoterAddFavoritePanelHandler::singleton();
    ASSERT_TRUE(dialog->isActived());
    finishFadeIn();
    EXPECT_EQ(textIn(*dialog, "tfInfoChannel"), "TV Channel:");

    struct Case {
        std::string channel;
        std::string message;
    };
    // For 14 the message names key 4 alone. After either refusal the dialog stays open with the
    // typed name, so the next attempt needs no reopening.
    for (const Case& c : {Case{"14", "Operation fail, for the key 4 hasn't learn the IR code."},
                          Case{"13", "Operation fail, for the channel number is not in the same IR controller."}}) {
        typeFavorite("Sports", c.channel);
        EXPECT_EQ(topDialogText(), c.message) << c.channel;
        tapOk();
        finishFadeOut();
        EXPECT_TRUE(dialog->isActived()) << c.channel;
        EXPECT_EQ(textIn(*dialog, "tfName"), "Sports");
    }
    // The text is read as the number 12, so the leading zero adds no key: slots 1 and 2 are
    // followed by the confirm key's slot 3.
    typeFavorite("Sports", "012");
    const auto saved = requestsOf("remoter_save_favorite");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].message["name"], "Sports");
    EXPECT_EQ(saved[0].message["ir_id"], IR_A);
    EXPECT_EQ(saved[0].message["codes"], Json::array({1, 2, 3}));
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());  // closes without waiting for the answer
    answerNewest("remoter_save_favorite");
    EXPECT_EQ(topDialogText(), "Operation succeed!");
}

class ChannelBrowsingTest : public RemoteKeysTest {
protected:
    void openBrowser(int delay) {
        // Hands out the address of the fixture's own flag, so that the key and the test read and
        // write the same value, as the key and the screen do.
        ScreenRoutes::current().stopAutoChannel = [this] { return &stopAutoChannel; };
        logIn({remoterRecord(0, {{"autoChannelDelay", delay}, {"assciateIrs", {{"btnUp", IR_A}}},
                                 {"assciateCodes", {{"btnUp", 4}}}})});
        openPad();
        browser = key("btnBrower");
    }
    std::size_t presses() { return requestsOf("ir_operate").size(); }
    void expectBrowsingPeriod(int delay, double period);
    // Starts as true so that the test can see a tap on the browser key clear it.
    bool stopAutoChannel = true;
    std::shared_ptr<rt::MovieClip> browser;
};

// Browsing with the remote control's `delay` presses the bound key every `period`.
void ChannelBrowsingTest::expectBrowsingPeriod(int delay, double period) {
    openBrowser(delay);
    EXPECT_EQ(captionOf(*browser), "Browser");
    tapNode(*browser);
    EXPECT_FALSE(stopAutoChannel);
    EXPECT_EQ(StateButtonHelper::getState(browser), 1);
    // With a period of 3000 this advances 2940 ms, to 2990 ms after the tap, where nothing may
    // have been sent; the next 20 ms reach 3010 and bring the first press.
    advance(period - 50 - 10);  // the tap came 200 ms after the release, 50 ms ago
    EXPECT_EQ(presses(), 0u);
    advance(20);
    ASSERT_EQ(presses(), 1u);
    EXPECT_EQ(requestsOf("ir_operate")[0].message["irSeqIds"], Json::array({4}));
    advance(period);
    EXPECT_EQ(presses(), 2u);
    tapNode(*browser);  // the second tap stops it
    EXPECT_EQ(StateButtonHelper::getState(browser), 0);
    // Three more periods without a press show that the timer is gone, not merely late.
    advance(3 * period);
    EXPECT_EQ(presses(), 2u);
}

// A delay of 1000 ms is raised to the shortest period, 3000 ms.
TEST_F(ChannelBrowsingTest, AShortDelayBrowsesEveryThreeSeconds) { expectBrowsingPeriod(1000, 3000); }

TEST_F(ChannelBrowsingTest, ALongerDelayIsThePeriod) { expectBrowsingPeriod(5000, 5000); }

TEST_F(ChannelBrowsingTest, TheScreensFlagADoubleTapAndTheCleanUpEachEndOrSkipBrowsing) {
    openBrowser(3000);
    tapNode(*browser);
    // The flag is noticed when the next press falls due: that press is left out, the key returns
    // to state 0 and browsing does not resume by itself.
    stopAutoChannel = true;  // the screen was left
    advance(3000);
    EXPECT_EQ(presses(), 0u);
    EXPECT_EQ(StateButtonHelper::getState(browser), 0);
    advance(6000);
    EXPECT_EQ(presses(), 0u);

    // A double tap must not start browsing, although it begins like a tap.
    doubleTapNode(*browser);
    EXPECT_EQ(StateButtonHelper::getState(browser), 0);
    advance(6000);
    EXPECT_EQ(presses(), 0u);

    tapNode(*browser);
    // The clean-up has to stop a running timer as well; otherwise the pad would go on sending
    // codes after it was cleared.
    clearPad();
    advance(6000);
    EXPECT_EQ(presses(), 0u);
    EXPECT_EQ(StateButtonHelper::getState(browser), 0);
}

}  // namespace
}  // namespace hovrel::testing
