/*
 * Drives PlatformAndroidManager's static push calls against a RecordingExtension and reads back
 * what reached it. Each test constructs its extension before the first call, and the id given to
 * it decides whether NotificationExtension finds it. The cases are a working extension, one
 * registered under another id, and one set to fail.
 */
#include "app/managers/platform_android_manager.h"
#include "app/notification/notification_extension.h"
#include "runtime/json/json.h"
#include "support/process_fixture.h"
#include "support/recording_extension.h"

namespace hovrel {
namespace {

using Call = rt::testing::RecordingExtension::Call;
using Value = rt::ExtensionContext::Value;

class PushBridgeTest : public testing::ProcessTest {};

TEST_F(PushBridgeTest, SubscribeAndUnsubscribeReachTheExtensionInOrderThroughOneWrapper) {
    rt::testing::RecordingExtension extension(NotificationExtension::EXTENSION_ID);
    PlatformAndroidManager::subscribe("alice-0123", "127.0.0.1", 9008);
    PlatformAndroidManager::subscribe("alice-0123", "127.0.0.1", 9008);
    PlatformAndroidManager::unsubscribe("alice-0123");

    // Three calls share one context, so the wrapper has to be kept between calls. The repeated
    // subscribe is still forwarded, not dropped as a duplicate.
    EXPECT_EQ(extension.contextsMade(), 1);
    const std::vector<Value> subscribeArguments{"alice-0123", "127.0.0.1", 9008};
    EXPECT_EQ(extension.calls(), (std::vector<Call>{{"", "subscribe", subscribeArguments},
                                                    {"", "subscribe", subscribeArguments},
                                                    {"", "unsubscribe", {"alice-0123"}}}));
}

TEST_F(PushBridgeTest, WithoutTheExtensionBothCallsDoNothing) {
    rt::testing::RecordingExtension other("com.example.other");
    EXPECT_FALSE(NotificationExtension().exists());
    PlatformAndroidManager::subscribe("alice-0123", "127.0.0.1", 9008);
    PlatformAndroidManager::unsubscribe("alice-0123");
    // A missing extension is a normal state: no context is made and nothing is logged, unlike the
    // failing case below.
    EXPECT_EQ(other.contextsMade(), 0);
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(PushBridgeTest, AFailingExtensionIsReportedAndGoesNoFurther) {
    rt::testing::RecordingExtension extension(NotificationExtension::EXTENSION_ID);
    extension.setFailing(true);
    EXPECT_NO_THROW(PlatformAndroidManager::subscribe("alice-0123", "127.0.0.1", 9008));
    EXPECT_NO_THROW(PlatformAndroidManager::unsubscribe("alice-0123"));
    // The first failure does not stop the second call, and each failure leaves one debug line.
    EXPECT_EQ(extension.calls().size(), 2u);
    EXPECT_EQ(countDebugLines("push extension"), 2u);
}

}  // namespace
}  // namespace hovrel
