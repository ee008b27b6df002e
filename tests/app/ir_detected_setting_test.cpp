/*
 * Checks the dialog for a relay's automatic turn-on settings in both directions: how stored
 * settings appear in it, and what it sends on confirmation. Each test logs in with one IR light
 * carrying the settings under test and reaches the dialog through the relay's device menu. It then
 * reads captions, delay and radio choice, and takes the outgoing "set_auto_turn_on" request apart.
 * The dialog and the menu are singletons, so the helpers fetch them anew instead of keeping a
 * pointer.
 */
#include "installation_fixture.h"

#include "app/screens/menus/setting_menu_relay_panel_handler.h"
#include "app/screens/schedule/ir_detected_setting_panel_handler.h"
#include "app/screens/screen_routes.h"
#include "framework/ui/components/radio_handler.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel::testing {
namespace {

using Json = rt::Json;

class IrDetectedSettingTest : public InstallationTest {
protected:
    static const std::shared_ptr<IrDetectedSettingPanelHandler>& dialog() { return IrDetectedSettingPanelHandler::singleton(); }

    // The IR light with these auto turn-on settings, opened from its device menu.
    void openFor(const Json& settings) {
        // The record has the id of the fixture's own IR light and therefore replaces it, so
        // `settings` plus the name "Hall" are what the dialog finds. An empty object leaves the
        // ATO fields out and shows the defaults.
        logInWithInstallation(0, Json::array({namedRelay(IR_LIGHT, "Hall", settings)}));
        ScreenRoutes::open(&ScreenRoutes::settingMenuRelay, {{"relayId", std::string(IR_LIGHT)}});
        finishFadeIn();
        tapNode(*SettingMenuRelayPanelHandler::singleton()->getInstanceSurface("btnIrDetectedSetting"));
        finishFadeIn();
        advance(50);
    }
    std::string caption(const char* button) const {
        return captionOf(*std::dynamic_pointer_cast<rt::MovieClip>(dialog()->getInstanceSurface(button)));
    }
    std::shared_ptr<rt::TextField> delay() const { return std::dynamic_pointer_cast<rt::TextField>(dialog()->getInstanceSurface("tfDelay")); }
    // OK, then the one "set_auto_turn_on" sent, without its envelope.
    Json confirmAndTakeRequest() {
        tapNode(*dialog()->getInstanceSurface("btnConfirm"));
        const auto requests = requestsOf("set_auto_turn_on");
        // No request, or more than one, gives a null Json. A comparison with the expected object
        // then fails, and a doubled request cannot pass as a single one.
        if (requests.size() != 1) return nullptr;
        Json params = Json::object();
        for (const char* key : {"relayId", "triggerMode", "fromHour", "fromMin", "toHour", "toMin", "illumination", "turnOffInterval"})
            params[key] = requests[0][key];
        return params;
    }
};

// With no stored fields the window is 00:00 to 00:00 and the delay 5. Confirming untouched sends
// these same values, then uncovers the device menu.
TEST_F(IrDetectedSettingTest, DefaultSettingsOpenAsInvalidFromMidnightToMidnightAndGoBackSo) {
    openFor(Json::object());
    ASSERT_TRUE(dialog()->isActived());
    EXPECT_EQ(caption("btnFrom"), "00:00");
    EXPECT_EQ(caption("btnTo"), "00:00");
    EXPECT_EQ(delay()->text(), "5");
    EXPECT_EQ(dialog()->trigger()->checkedInstance(), IrDetectedSettingPanelHandler::RADIO_INVALID);
    EXPECT_EQ(confirmAndTakeRequest(), (Json{{"relayId", IR_LIGHT}, {"triggerMode", 0}, {"fromHour", 0}, {"fromMin", 0}, {"toHour", 0},
                                             {"toMin", 0}, {"illumination", 0}, {"turnOffInterval", 5}}));
    finishFadeOut();
    EXPECT_FALSE(dialog()->isActived());
    EXPECT_TRUE(SettingMenuRelayPanelHandler::singleton()->isActived());
}

TEST_F(IrDetectedSettingTest, AnIlluminationTriggerOpensAsIrTimeAndAWindowOverMidnightGoesBackAsShown) {
    // Stored mode 2 is shown as the time choice and returns as mode 1, so confirming changes it
    // even if nothing was touched. The end time has no "min", which counts as 0 and shows "06:00".
    openFor({{"ATOTriggerMode", 2}, {"ATOFrom", {{"hour", 22}, {"min", 0}}}, {"ATOTo", {{"hour", 6}}}, {"ATOTurnOffInterval", 120}});
    EXPECT_EQ(dialog()->trigger()->checkedInstance(), IrDetectedSettingPanelHandler::RADIO_TIME);
    EXPECT_EQ(caption("btnFrom"), "22:00");
    EXPECT_EQ(caption("btnTo"), "06:00");
    EXPECT_EQ(delay()->text(), "120");  // the two-digit limit is for typing only
    EXPECT_EQ(confirmAndTakeRequest(), (Json{{"relayId", IR_LIGHT}, {"triggerMode", 1}, {"fromHour", 22}, {"fromMin", 0}, {"toHour", 6},
                                             {"toMin", 0}, {"illumination", 0}, {"turnOffInterval", 120}}));
}

TEST_F(IrDetectedSettingTest, InvalidChosenAndAnEmptyDelaySendModeZeroAndDelayZero) {
    // Choosing invalid changes the mode but keeps the window: 18:30 is still sent as the start.
    openFor({{"ATOTriggerMode", 1}, {"ATOFrom", {{"hour", 18}, {"min", 30}}}});
    tapNode(*dialog()->getInstanceSurface("btnInvalid"));
    delay()->setText("");
    const Json sent = confirmAndTakeRequest();
    EXPECT_EQ(sent["triggerMode"], 0);
    EXPECT_EQ(sent["fromHour"], 18);
    EXPECT_EQ(sent["fromMin"], 30);
    EXPECT_EQ(sent["turnOffInterval"], 0);
}

TEST_F(IrDetectedSettingTest, BackSendsNothingAndARelayOfAnotherNodeOpensNothing) {
    openFor(Json::object());
    tapNode(*dialog()->getInstanceSurface("btnReturn"));
    finishFadeOut();
    EXPECT_FALSE(dialog()->isActived());
    // LAMP belongs to the relay switch "node1", not to the IR switch "node3". The dialog was seen
    // closed just before, so an active one after the fade could come only from this call.
    ScreenRoutes::open(&ScreenRoutes::irDetectedSetting, {{"relayId", std::string(LAMP)}});
    finishFadeIn();
    EXPECT_FALSE(dialog()->isActived());
    EXPECT_TRUE(requestsOf("set_auto_turn_on").empty());
}

}  // namespace
}  // namespace hovrel::testing
