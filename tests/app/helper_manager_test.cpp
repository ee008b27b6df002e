/*
 * Checks how HelperManager keeps the server's time and turns it into the gateway's, using a clock
 * that moves only through advance. setServerTime sets a starting point and serverTime adds the
 * time elapsed since. The zone comes from the gateway last passed to setGateway. There are two
 * conversions: localTime gives a value to be formatted in a device zone of 8, and gatewayClock one
 * to be formatted as UTC, whatever the phone's zone.
 */
#include "app/managers/configure_document.h"
#include "app/managers/configure_manager.h"
#include "app/managers/helper_manager.h"
#include "app/managers/utility.h"
#include "app/objects/gateway.h"
#include "support/process_fixture.h"

namespace hovrel {
namespace {

constexpr std::int64_t HOUR = 3600;

class HelperManagerTest : public testing::ProcessTest {
protected:
    HelperManagerTest() { ConfigureManager::singleton().setDataProvider(builtInConfiguration()); }

    static std::shared_ptr<Gateway> gatewayInZone(int zone) {
        auto gateway = std::make_shared<Gateway>();
        gateway->timezone(zone);
        return gateway;
    }
};

TEST_F(HelperManagerTest, ServerTimeAddsTheWholeSecondsElapsedOnTheMonotonicClock) {
    advance(5500);
    EXPECT_EQ(HelperManager::serverTime(), 5) << "before any write: the seconds since the start";

    const std::int64_t S = 1'700'000'000;
    // The write falls at 5500 ms, in the middle of a second, and time counts from there: 2999 ms
    // later it is S + 2. Counting in whole seconds of the clock would give 8 - 5 = 3 too early.
    HelperManager::setServerTime(S);
    EXPECT_EQ(HelperManager::serverTime(), S);
    advance(2999);
    EXPECT_EQ(HelperManager::serverTime(), S + 2);
    advance(1);
    EXPECT_EQ(HelperManager::serverTime(), S + 3);

    loop().setWallClockMs(0);
    EXPECT_EQ(HelperManager::serverTime(), S + 3) << "changes of the device's date do not move it";
}

TEST_F(HelperManagerTest, ServerSecondsBeyond32BitsAreKept) {
    const std::int64_t late = 5'000'000'000;
    HelperManager::setServerTime(late);
    advance(1500);
    EXPECT_EQ(HelperManager::serverTime(), late + 1);
    // The fraction is cut from the sum and not from the elapsed time: -10 + 1.5 = -8.5 becomes -8.
    // Adding one whole second would give -9.
    HelperManager::setServerTime(-10);
    advance(1500);
    EXPECT_EQ(HelperManager::serverTime(), -8) << "cut toward zero";
}

TEST_F(HelperManagerTest, LocalTimeMovesByTheServerZoneLessTheGatewaysZone) {
    const std::int64_t t = 1'700'000'000;
    // The shift is the gateway's zone less 8, in hours: zone 1 gives 1 - 8 = -7, zone -5 gives -13
    // and zone 12 gives +4.
    const std::pair<int, std::int64_t> cases[] = {{8, t}, {1, t - 7 * HOUR}, {-5, t - 13 * HOUR}, {12, t + 4 * HOUR}};
    for (const auto& [zone, expected] : cases) {
        HelperManager::setGateway(gatewayInZone(zone));
        EXPECT_EQ(HelperManager::localTime(t), expected) << "zone " << zone;
    }
}

TEST_F(HelperManagerTest, LocalTimeFollowsTheHeldRecordAndDefaultsToZone8WithoutAGateway) {
    EXPECT_EQ(HelperManager::localTime(1000), 1000);
    auto gateway = gatewayInZone(8);
    HelperManager::setGateway(gateway);
    // The zone changes after the gateway was handed over, so the manager must read it from the
    // held record at each call and not keep a copy.
    gateway->timezone(1);
    EXPECT_EQ(HelperManager::localTime(1000), 1000 - 7 * HOUR);
}

TEST_F(HelperManagerTest, AShownTimeIsTheGatewaysWallClockOnADeviceInTheServersZone) {
    Utility::setDeviceTimeZone(Utility::fixedTimeZone(8));
    HelperManager::setGateway(gatewayInZone(1));
    // localTime(0) is -7 hours in zone 1. Formatting on a device in zone 8 adds 8 hours, which
    // gives 01:00 on the first, the gateway's own wall clock.
    const auto shown = Utility::formatDateObj(HelperManager::localTime(0));
    EXPECT_EQ(shown["hour"], "01");
    EXPECT_EQ(shown["day"], "01");

    HelperManager::setGateway(gatewayInZone(8));
    EXPECT_EQ(Utility::formatDateObj(HelperManager::localTime(0))["hour"], "08");
}

TEST_F(HelperManagerTest, TheGatewayClockReadsTheSameOnAPhoneInAnyZone) {
    HelperManager::setGateway(gatewayInZone(1));
    for (int phoneZone : {8, 0, -5}) {
        Utility::setDeviceTimeZone(Utility::fixedTimeZone(phoneZone));
        // The value already contains the gateway's hour, so it is formatted as UTC; the device's
        // zone would be added on top otherwise.
        const auto shown = Utility::formatUtcDateObj(HelperManager::gatewayClock(0));
        EXPECT_EQ(shown["hour"], "01") << "phone zone " << phoneZone;
        EXPECT_EQ(shown["day"], "01") << "phone zone " << phoneZone;
    }
    HelperManager::setGateway(gatewayInZone(-5));
    EXPECT_EQ(HelperManager::gatewayClock(0), -5 * HOUR);
    EXPECT_EQ(HelperManager::gatewayClock(INT64_MIN + 1), INT64_MIN) << "saturates";
    // The upper limit needs a zone east of UTC, as a negative shift would move away from it.
    HelperManager::setGateway(gatewayInZone(3));
    EXPECT_EQ(HelperManager::gatewayClock(INT64_MAX - 1), INT64_MAX) << "saturates";
}

TEST_F(HelperManagerTest, ElapsedTimeOfARecordIsCountedOnTheServerClock) {
    HelperManager::setServerTime(10'000);
    advance(90'000);
    // The server clock stands at 10,090 and the record at 6,400, so 3,690 seconds have passed.
    EXPECT_EQ(Utility::formatElapsedTime(10'000 - 3600, HelperManager::serverTime()), 3600 + 90);
}

}  // namespace
}  // namespace hovrel
