// The session through what the network and the server do to it: a server that
// restarts, refuses connections or answers late, as a person using the
// application meets them.

#include "app/dialogs/confirm_panel_handler.h"
#include "app/managers/api_link_wait.h"
#include "app/managers/language_manager.h"
#include "app/screens/home/group_manager_panel_handler.h"
#include "framework/net/multicaster/multicaster.h"
#include "framework/subscribe/publisher.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/loop.h"
#include "ui_end_to_end_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace hovrel::testing {
namespace {

// The retries after a loss come every 5 s; a wait for one needs more than the
// default limit.
constexpr int RECONNECT_LIMIT_MS = 20000;

class SessionTest : public UiEndToEndTest {
protected:
    SessionTest() { Publisher::multiInstall({Multicaster::EVENT_TYPE_CLOSE, Multicaster::EVENT_TYPE_ERROR}, _onLoss); }
    ~SessionTest() override {
        Publisher::uninstall(Multicaster::EVENT_TYPE_CLOSE, _onLoss);
        Publisher::uninstall(Multicaster::EVENT_TYPE_ERROR, _onLoss);
    }

    std::shared_ptr<rt::MovieClip> groupButton(int row, const char* name) {
        auto list = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
            GroupManagerPanelHandler::singleton()->getInstanceSurface("groupList"));
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, row));
        return item ? std::dynamic_pointer_cast<rt::MovieClip>(item->getChildByName(name)) : nullptr;
    }
    // Waits until `ms` of the loop's time have passed since `sinceMs`.
    bool waitUntilPast(std::int64_t sinceMs, std::int64_t ms) {
        return runUntil([&] { return rt::Loop::current().nowMs() - sinceMs > ms; }, static_cast<int>(ms) + 5000);
    }
    // Confirms the dialog on top when there is one.
    void dismissDialog() {
        if (topDialog()) tapOk();
    }
    std::string text(const char* key) const { return LanguageManager::singleton().translate(key); }

    int losses = 0;

private:
    MessageCallback _onLoss = makeMessageCallback([this](const GameMessage&) { ++losses; });
};

TEST_F(SessionTest, ATapThatWaitedTooLongForTheLinkIsNotSentWhenTheLinkComesBack) {
    logInAs("owner", "owner123");
    control().refuseConnections(true);
    ASSERT_EQ(control().dropConnections(), 1);
    ASSERT_TRUE(runUntil([&] { return losses > 0; }));
    const auto notice = waitForDialog();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->info(), text("network_error"));
    tapOk();

    auto stale = groupButton(0, "btnOff");
    ASSERT_TRUE(stale);
    const std::int64_t staleTapAt = rt::Loop::current().nowMs();
    tap(*stale);
    ASSERT_TRUE(waitUntilPast(staleTapAt, ApiLinkWait::ACTION_MAX_WAIT_MS + 1000));

    control().refuseConnections(false);
    dismissDialog();  // a refused retry tells the loss again
    auto fresh = groupButton(1, "btnOn");
    ASSERT_TRUE(fresh);
    tap(*fresh);
    ASSERT_TRUE(waitForRequests("op_mobile_group", 1, RECONNECT_LIMIT_MS)) << "the fresh tap never arrived";
    ASSERT_TRUE(waitForRequests("active", 1)) << "the link came back";
    const auto requests = control().requests();
    int switches = 0;
    for (const auto& request : requests) {
        if (request.value("opcode", "") != "op_mobile_group") continue;
        ++switches;
        EXPECT_EQ(request.value("groupId", ""), "mobile_group_bedroom");
        EXPECT_EQ(request.value("value", -1), 1);
    }
    EXPECT_EQ(switches, 1) << "the stale tap was sent";
    EXPECT_EQ(requestsOf("login"), 1);
}

}  // namespace
}  // namespace hovrel::testing
