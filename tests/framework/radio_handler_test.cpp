/*
 * Puts three radio clips of a panel under one handler and checks that choosing one unchecks the
 * others. A choice comes from check() or from a tap; one made before the panel is shown is held
 * back until the fade-in ends. The handler then moves the clips to their frames and passes the
 * instance name to the click handler. Frame 1 shows an unchecked radio and frame 3 a checked one,
 * which is how the tests read the state.
 */
#include "framework/ui/components/button_handler.h"
#include "framework/ui/components/radio_handler.h"
#include "runtime/display/movie_clip.h"
#include "support/component_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hovrel {
namespace {

class RadioHandlerTest : public testing::ComponentPanelTest {
protected:
    // The group is already built here, since default member initializers run before the
    // constructor body.
    RadioHandlerTest() {
        group->setClickHandler([this](const std::string& instance) { chosen.push_back(instance); });
    }
    std::vector<int> frames() { return {clipOf("rbA")->currentFrame(), clipOf("rbB")->currentFrame(), clipOf("rbC")->currentFrame()}; }

    std::shared_ptr<RadioHandler> group = std::make_shared<RadioHandler>("mode", std::vector<std::string>{"rbA", "rbB", "rbC"});
    std::vector<std::string> chosen;
};

TEST_F(RadioHandlerTest, ACheckBeforeAttachingTakesEffectOnceTheScreenHasFadedIn) {
    // The unknown name does not displace "rbB", and until the fade-in ends the request does not
    // show in checkedInstance() either.
    group->check("rbB").check("rbNone").attach(*panel);
    EXPECT_EQ(group->checkedInstance(), std::nullopt);
    EXPECT_EQ(group->checked(), nullptr);
    panel->start();
    advance(100);
    EXPECT_TRUE(chosen.empty());
    finishFadeIn();
    EXPECT_EQ(chosen, (std::vector<std::string>{"rbB"}));
    EXPECT_EQ(frames(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(group->checkedInstance(), "rbB");
    EXPECT_EQ(group->checked(), panel->getComponent("rbB"));
}

TEST_F(RadioHandlerTest, ATapChecksThatRadioAndUnchecksTheOthers) {
    group->setCaption("rbA", "First").setCaptions("rbC", {"Third", "Third!"}).attach(*panel);
    panel->start();
    finishFadeIn();
    EXPECT_EQ(captionOf(*clipOf("rbA")), "First");
    EXPECT_EQ(captionOf(*clipOf("rbB")), "") << "a radio without captions empties its drawn one";

    // Tapping "rbA" while it is checked leaves it checked and is still reported, hence three
    // entries.
    for (const char* radio : {"rbC", "rbA", "rbA"}) {
        pointer.tap(*clipOf(radio));
        advance(300);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"rbC", "rbA", "rbA"}));
    EXPECT_EQ(frames(), (std::vector<int>{3, 1, 1}));
    // Of its two captions the unchecked radio shows the first.
    EXPECT_EQ(captionOf(*clipOf("rbC")), "Third");

    panel->close();
    finishFadeOut();
    panel->start();
    finishFadeIn();
    EXPECT_EQ(group->checkedInstance(), "rbA") << "the choice stays while the screen is closed";
    EXPECT_EQ(frames(), (std::vector<int>{3, 1, 1}));
}

}  // namespace
}  // namespace hovrel
