/*
 * Drives three remote control dialogs with taps, field texts and the back key, and checks what
 * they send or hand on. The add dialog sends a remoter_add request to the server, while the
 * favourite and air preset dialogs pass their result to a callback given to start(). SetUp logs in
 * before each test, and a dialog's fade is waited out before it is tapped. The dialogs are
 * singletons, so some tests open one a second time to see what it has kept and what it has
 * cleared.
 */
#include "remote_fixture.h"

#include "app/screens/remote/remoter_add_favorite_panel_handler.h"
#include "app/screens/remote/remoter_add_panel_handler.h"
#include "app/screens/remote/remoter_air_configure_panel_handler.h"
#include "framework/ui/components/radio_handler.h"
#include "framework/ui/helper/state_button_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

namespace hovrel::testing {
namespace {

class RemoteDialogsTest : public RemoteTest {
protected:
    void SetUp() override {
        RemoteTest::SetUp();
        logIn();
    }
    static void type(const PanelHandler& panel, const char* field, const std::string& text) {
        std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(field))->setText(text);
    }
    // Collects the rows in list order until getItem gives null. The dialog must be open and its
    // list sorted, which openAdd sees to.
    std::vector<std::shared_ptr<rt::MovieClip>> typeItems() const {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(RemoterAddPanelHandler::singleton()->getInstanceSurface("typeList"));
        std::vector<std::shared_ptr<rt::MovieClip>> items;
        for (int i = 0; auto item = ScrollPanelHelper::getItem(list, i); ++i)
            items.push_back(std::dynamic_pointer_cast<rt::MovieClip>(item));
        return items;
    }
    void openAdd() {
        RemoterAddPanelHandler::singleton()->start({{"groupId", std::string("group_1")}});
        finishFadeIn();
        // The rows are put in order by a delayed sort. Without this wait the tests could not rely
        // on the positions they use as indexes into typeItems.
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
    }
};

TEST_F(RemoteDialogsTest, AddingARemoteControlTakesANameAndAKeptType) {
    const auto& dialog = RemoterAddPanelHandler::singleton();
    openAdd();
    EXPECT_EQ(textIn(*dialog, "tfInfoType"), "Remoter Type");
    auto items = typeItems();
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> captions;
    for (const auto& item : items) captions.push_back(captionOf(*item));
    EXPECT_EQ(captions, (std::vector<std::string>{"TV", "Other", "Air.C"}));
    // The first type is already chosen when the dialog opens, and state 1 marks the chosen row.
    EXPECT_EQ(StateButtonHelper::getState(items[0]), 1);

    tapNode(*dialog->getInstanceSurface("btnConfirm"));
    EXPECT_EQ(topDialogText(), "The remoter name is not right, please enter it again.");
    tapOk();
    finishFadeOut();
    // An empty name is refused inside the dialog, before anything goes to the server.
    EXPECT_TRUE(requestsOf("remoter_add").empty());

    tapNode(*items[2]);
    EXPECT_EQ(StateButtonHelper::getState(items[0]), 0);
    EXPECT_EQ(StateButtonHelper::getState(items[2]), 1);
    // A single blank is accepted as a name and reaches the server as typed, neither trimmed nor
    // refused.
    type(*dialog, "tfName", " ");
    tapNode(*dialog->getInstanceSurface("btnConfirm"));
    auto added = requestsOf("remoter_add");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].message["groupId"], "group_1");
    EXPECT_EQ(added[0].message["remoter_name"], " ");
    EXPECT_EQ(added[0].message["remoter_type"], 2);

    // An answer of -1 leaves the dialog open with the typed name in place, so the user can confirm
    // again; the next answer closes it.
    answerNewest("remoter_add", -1);
    tapOk();
    finishFadeOut();
    EXPECT_TRUE(dialog->isActived());
    EXPECT_EQ(textIn(*dialog, "tfName"), " ");
    tapNode(*dialog->getInstanceSurface("btnConfirm"));
    answerNewest("remoter_add");
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());

    // Opening the dialog again clears the name but keeps the chosen type, 2. The rows are
    // collected anew, as items holds the clips of the first opening.
    openAdd();
    EXPECT_EQ(textIn(*dialog, "tfName"), "");
    EXPECT_EQ(dialog->chosenType(), 2);
    EXPECT_EQ(StateButtonHelper::getState(typeItems()[2]), 1);
}

TEST_F(RemoteDialogsTest, TheFavouriteDialogChecksTheNameAndHandsOnTheChannelNumber) {
    const auto& dialog = RemoterAddFavoritePanelHandler::singleton();
    std::vector<std::pair<std::string, int>> handed;
    // The callback's return value decides whether the dialog closes. It stays false through all
    // the cases, so one open dialog serves them all.
    bool closes = false;
    dialog->start({{"cbComplete", RemoterAddFavoritePanelHandler::Callback([&](const std::string& name, int channel) {
                       handed.emplace_back(name, channel);
                       return closes;
                   })}});
    finishFadeIn();
    struct Case {
        std::string name, channel;
        std::string refusal;  // "" when the callback is reached
        int number;
    };
    // A name may have 1 to 16 characters: 16 pass and 17 are refused. The channel text is handed
    // on as a number, so "007" becomes 7, and an empty channel is not refused but becomes 0. In
    // the refused cases the number is not looked at.
    const std::vector<Case> cases = {
        {"", "5", "Dear,name should be not less than 1.", 0},
        {std::string(17, 'a'), "5", "Dear,Name should be not more than 16.", 0},
        {std::string(16, 'a'), "", "", 0},
        {"News", "007", "", 7},
        {"News", "123", "", 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + "/" + c.channel);
        handed.clear();
        type(*dialog, "tfName", c.name);
        type(*dialog, "tfChannel", c.channel);
        tapNode(*dialog->getInstanceSurface("btnConfirm"));
        if (c.refusal.empty()) {
            ASSERT_EQ(handed.size(), 1u);
            EXPECT_EQ(handed[0], std::make_pair(c.name, c.number));
        } else {
            EXPECT_TRUE(handed.empty());
            EXPECT_EQ(topDialogText(), c.refusal);
            tapOk();
        }
        finishFadeOut();
        EXPECT_TRUE(dialog->isActived());
    }
    // The fields still hold "News" and "123" from the last case, so this confirm reaches the
    // callback, which now returns true.
    closes = true;
    tapNode(*dialog->getInstanceSurface("btnConfirm"));
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());
    // Starting without parameters shows that both fields are cleared on opening, whatever they
    // held before.
    dialog->start();
    finishFadeIn();
    EXPECT_EQ(textIn(*dialog, "tfName"), "");
    EXPECT_EQ(textIn(*dialog, "tfChannel"), "");
}

TEST_F(RemoteDialogsTest, TheAirPresetDialogShowsItsStartValuesAndHandsBackWhatIsChosen) {
    const auto& dialog = RemoterAirConfigurePanelHandler::singleton();
    std::vector<std::vector<int>> configured;
    // The start values go in as doubles and come back as ints. Each call of the callback adds one
    // entry to configured, so an empty list means that nothing was confirmed.
    auto start = [&](double mode, double temp, double wind) {
        dialog->start({{"mode", mode}, {"temp", temp}, {"wind", wind},
                       {"onConfigure", RemoterAirConfigurePanelHandler::Callback([&](int m, int t, int w) {
                            configured.push_back({m, t, w});
                        })}});
        finishFadeIn();
    };
    auto checked = [&](const char* group) {
        // The result is dereferenced at once, so the group must have a checked button when this is
        // called.
        return *std::dynamic_pointer_cast<RadioHandler>(dialog->getComponent(group))->checkedInstance();
    };
    struct Case {
        double mode, wind;
        std::string modeButton, windButton;
    };
    // Mode 3 and wind 2 select the buttons with those numbers. The buttons are numbered 0 to 3, so
    // mode 7 and wind -1 match none, and both groups fall back to button 0.
    for (const Case& c : {Case{3, 2, "btnMode3", "btnWind2"}, Case{7, -1, "btnMode0", "btnWind0"}}) {
        start(c.mode, 24, c.wind);
        EXPECT_EQ(checked("mode"), c.modeButton);
        EXPECT_EQ(checked("wind"), c.windButton);
        EXPECT_EQ(textIn(*dialog, "tfTemp"), "24");
        // The back key closes the dialog without a call to the callback, as the empty list after
        // the loop shows.
        EXPECT_TRUE(pressBackKey());
        finishFadeOut();
    }
    EXPECT_TRUE(configured.empty());
    EXPECT_EQ(textIn(*dialog, "tfTitle"), "Air.c IR Setting");
    EXPECT_EQ(captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(dialog->getInstanceSurface("btnConfirm"))), "Next");

    start(1, 30, 3);
    tapNode(*dialog->getInstanceSurface("btnWind1"));
    // An empty temperature is handed back as 0, not as the 30 it started with. Mode stays 1 and
    // the tapped wind 1 replaces 3, which gives {1, 0, 1}.
    type(*dialog, "tfTemp", "");
    tapNode(*dialog->getInstanceSurface("btnConfirm"));
    EXPECT_EQ(configured, (std::vector<std::vector<int>>{{1, 0, 1}}));
    finishFadeOut();
    EXPECT_FALSE(dialog->isActived());
}

}  // namespace
}  // namespace hovrel::testing
