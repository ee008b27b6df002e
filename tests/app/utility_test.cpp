/*
 * Checks the static helpers of Utility against exact expected values: padding, calendar dates,
 * elapsed time, the server clock estimate, checksums, hex text and Chinese numerals. The date
 * tests first install a zone with setDeviceTimeZone, or set TZ for the process, and then read the
 * same instant back through formatDateObj. The clock tests move the wall clock of loop() by hand,
 * so their results do not depend on when they run. Both the zone and the clock are state outside
 * the single call, so the order of statements inside those tests matters.
 */
#include "app/managers/utility.h"
#include "runtime/display/sprite.h"
#include "runtime/json/json.h"
#include "support/process_fixture.h"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace hovrel {
namespace {

using rt::Json;

class UtilityTest : public testing::ProcessTest {};

TEST_F(UtilityTest, FillZeroPadsBelowTenOnly) {
    EXPECT_EQ(Utility::fillZero(7), "07");
    EXPECT_EQ(Utility::fillZero(0), "00");
    EXPECT_EQ(Utility::fillZero(10), "10");
    EXPECT_EQ(Utility::fillZero(123), "123");
    // Text gets a zero in front when it is a single digit: "7" becomes "07", while "x1" and the
    // empty text come back unchanged.
    EXPECT_EQ(Utility::fillZero("07"), "07");
    EXPECT_EQ(Utility::fillZero("7"), "07");
    EXPECT_EQ(Utility::fillZero("12"), "12");
    EXPECT_EQ(Utility::fillZero("x1"), "x1");
    EXPECT_EQ(Utility::fillZero(""), "");
}

// Year and week are numbers and the other fields are zero-padded text, so an expected value also
// fixes the type of each field. The week counts Thursday as 4, as 1970-01-01 shows.
Json date(int year, const char* month, const char* day, int week, const char* hour, const char* min,
                  const char* sec) {
    return {{"year", year}, {"month", month}, {"day", day}, {"week", week},
            {"hour", hour}, {"min", min},     {"sec", sec}};
}

TEST_F(UtilityTest, FormatDateObjReadsTheInstantInTheDevicesZone) {
    struct Case {
        int zoneHours;
        std::int64_t sec;
        Json expected;
    };
    // The zone can move the date as well as the hour. Second 0 at five hours west is 19:00 on the
    // last day of 1969, and 2147483647 is 03:14:07 UTC, which eight hours east makes 11:14:07.
    const Case cases[] = {
        {8, 0, date(1970, "01", "01", 4, "08", "00", "00")},
        {0, 0, date(1970, "01", "01", 4, "00", "00", "00")},
        {-5, 0, date(1969, "12", "31", 3, "19", "00", "00")},
        {8, 951782399, date(2000, "02", "29", 2, "07", "59", "59")},  // 2000-02-28 23:59:59 UTC
        {0, -1, date(1969, "12", "31", 3, "23", "59", "59")},
        {8, 2147483647, date(2038, "01", "19", 2, "11", "14", "07")},
        {0, 4102444800, date(2100, "01", "01", 5, "00", "00", "00")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zone " << c.zoneHours << ", sec " << c.sec);
        Utility::setDeviceTimeZone(Utility::fixedTimeZone(c.zoneHours));
        EXPECT_EQ(Utility::formatDateObj(c.sec), c.expected);
    }
}

TEST_F(UtilityTest, FormatDateObjShowsATimeBeyondItsCalendarAsTheNearestTimeWithin) {
    Utility::setDeviceTimeZone(Utility::fixedTimeZone(0));
    const auto latest = Utility::formatDateObj(100'000'000'000);
    const auto earliest = Utility::formatDateObj(-100'000'000'000);
    EXPECT_EQ(latest, date(5138, "11", "16", 3, "09", "46", "40"));
    // The two limits of plus and minus 100'000'000'000 seconds still count as inside the calendar,
    // so nothing has been logged yet. The four calls that follow go beyond a limit, and each adds
    // one line to the debug output.
    EXPECT_EQ(countDebugLines("[error]"), 0u);
    EXPECT_EQ(Utility::formatDateObj(INT64_MAX), latest);
    EXPECT_EQ(Utility::formatDateObj(100'000'000'001), latest);
    EXPECT_EQ(Utility::formatDateObj(INT64_MIN), earliest);
    EXPECT_EQ(Utility::formatUtcDateObj(INT64_MIN), earliest);
    EXPECT_EQ(countDebugLines("lies outside the calendar"), 4u);
}

TEST_F(UtilityTest, FormatDateObjFollowsAZoneWhoseOffsetChangesWithTheDate) {
    // One hour more from 1000000000 on, as a zone with daylight saving time would have.
    Utility::setDeviceTimeZone([](std::int64_t utc) { return utc < 1000000000 ? 3600 : 7200; });
    // The zone function takes UTC seconds and returns an offset in seconds. 999999999 is 01:46:39
    // UTC and gets one hour, and the next second is 01:46:40 and gets two, so the shown hour jumps
    // from 02 to 03.
    EXPECT_EQ(Utility::formatDateObj(999999999)["hour"], "02");
    EXPECT_EQ(Utility::formatDateObj(1000000000)["hour"], "03");
}

// Sets TZ for the process while it lives.
class ScopedTz {
public:
    explicit ScopedTz(const char* value) {
        // The old value is copied, because the pointer from getenv may not survive the setenv
        // below. An empty optional means that TZ was not set at all, which differs from an empty
        // value.
        if (const char* old = std::getenv("TZ")) _previous = old;
        ::setenv("TZ", value, 1);
        ::tzset();
    }
    // Puts the old value back, or removes TZ if there was none, and calls tzset so that the C
    // library takes over the change.
    ~ScopedTz() {
        if (_previous) {
            ::setenv("TZ", _previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> _previous;
};

TEST_F(UtilityTest, WithoutAnInstalledZoneTheSystemsZoneIsRead) {
    // In the POSIX notation the sign counts westward, so "UTC-8" is eight hours east of UTC and
    // second 0 reads 08:00.
    ScopedTz eightHoursEast("UTC-8");
    EXPECT_EQ(Utility::formatDateObj(0), date(1970, "01", "01", 4, "08", "00", "00"));
    Utility::setDeviceTimeZone(Utility::fixedTimeZone(1));
    EXPECT_EQ(Utility::formatDateObj(0)["hour"], "01");
    // A null zone removes the installed one, and the system's zone counts again.
    Utility::setDeviceTimeZone(nullptr);
    EXPECT_EQ(Utility::formatDateObj(0)["hour"], "08");
}

TEST_F(UtilityTest, FormatElapsedTimeCountsFromTheStartToNowOrTheDeviceClock) {
    EXPECT_EQ(Utility::formatElapsedTime(0, 5000), 0);
    EXPECT_EQ(Utility::formatElapsedTime(4910, 5000), 90);
    loop().setWallClockMs(1'700'000'999'999);
    // Without a second argument the device clock is used, cut to whole seconds: 1'700'000'999'999
    // ms gives 1'700'000'999 s, which is 999 + 90 after the start. A start of 0 gives 0 and not
    // the time since 1970.
    EXPECT_EQ(Utility::formatElapsedTime(1'700'000'000 - 90), 90 + 999);
    EXPECT_EQ(Utility::formatElapsedTime(0), 0);
}

TEST_F(UtilityTest, SplitGivesTheDecimalDigits) {
    EXPECT_EQ(Utility::split(0), std::vector<int>{0});
    EXPECT_EQ(Utility::split(105), (std::vector<int>{1, 0, 5}));
    EXPECT_EQ(Utility::split(7), std::vector<int>{7});
    EXPECT_THROW(Utility::split(-1), std::invalid_argument);
}

TEST_F(UtilityTest, TheDeviceClockEstimateTakesOnlyWritesThatMoveAheadOfTheDeviceClock) {
    loop().setWallClockMs(1'000'000);
    // Server second 5000 is paired with device second 1000. At device time 1010.5 s the estimate
    // is 5000 plus the 10 whole seconds passed.
    Utility::setServerTime(5000);
    EXPECT_EQ(Utility::localTime(), 5000);

    loop().setWallClockMs(1'010'500);  // 10.5 s later on the device
    EXPECT_EQ(Utility::localTime(), 5010);
    Utility::setServerTime(5010);  // gained 10 s in 10.5 s: not taken
    EXPECT_EQ(Utility::localTime(), 5010);
    Utility::setServerTime(5011);  // gained 11 s in 10.5 s: taken
    EXPECT_EQ(Utility::localTime(), 5011);

    // The last accepted pair is 5011 at 1010.5 s. The difference is now -0.5 s, which floors to -1
    // and gives 5010; cutting toward zero would leave 5011.
    loop().setWallClockMs(1'010'000);  // the device clock went back half a second
    EXPECT_EQ(Utility::localTime(), 5010) << "floored, not cut toward zero";
}

TEST_F(UtilityTest, RelativeLocationMapsAChildsOriginIntoAnotherBranch) {
    auto root = std::make_shared<rt::Sprite>();
    auto container = std::make_shared<rt::Sprite>();
    auto branch = std::make_shared<rt::Sprite>();
    auto child = std::make_shared<rt::Sprite>();
    root->addChild(container);
    root->addChild(branch);
    branch->addChild(child);
    container->setPosition(100, 50);
    container->setScale(2);
    branch->setPosition(30, 40);
    child->setPosition(10, 20);
    // The child's origin lies at (40, 60) in root. Taking off the container's position leaves
    // (-60, 10), and its scale of 2 halves that to (-30, 5). Relative to its own parent a child
    // simply has its own position.
    EXPECT_EQ(Utility::relativeLocation(*container, *child), (rt::Point{-30, 5}));
    EXPECT_EQ(Utility::relativeLocation(*branch, *child), (rt::Point{10, 20}));
}

TEST_F(UtilityTest, ChecksumSumsUtf16CodeUnits) {
    EXPECT_EQ(Utility::checksum(""), 0);
    EXPECT_EQ(Utility::checksum("AB"), 65 + 66);
    EXPECT_EQ(Utility::checksum("\xE4\xB8\xAD"), 0x4E2D);                // 中
    EXPECT_EQ(Utility::checksum("\xF0\x9F\x98\x80"), 0xD83D + 0xDE00);  // U+1F600 as a surrogate pair
    // A byte that is not valid UTF-8 counts as the replacement character U+FFFD.
    EXPECT_EQ(Utility::checksum("A\xFF"), 65 + 0xFFFD);
}

TEST_F(UtilityTest, FormatTimeObjAndFormatTimeSplitADuration) {
    const std::int64_t ms = ((2 * 24 + 3) * 60 + 4) * 60'000 + 5'006;
    EXPECT_EQ(Utility::formatTimeObj(ms), (Utility::Duration{2, 3, 4, 5, 6}));
    // A negative duration gives zero in every field.
    EXPECT_EQ(Utility::formatTimeObj(-1), Utility::Duration{});
    // Milliseconds are padded to two digits like the other fields, so 6 is written "06", while 456
    // in the next line keeps its three digits. The single letters h, m and s in a pattern stay as
    // they are.
    EXPECT_EQ(Utility::formatTime(ms, "day:hour:min:sec.msec"), "02:03:04:05.06");
    EXPECT_EQ(Utility::formatTime(3'723'456, "hour h min m sec s msec"), "01 h 02 m 03 s 456");
}

TEST_F(UtilityTest, HexTextAndBytesConvertBothWays) {
    const std::vector<std::uint8_t> bytes{0x00, 0x0f, 0xa5, 0xff};
    EXPECT_EQ(Utility::hex2str(bytes), "000fa5ff");
    EXPECT_EQ(Utility::hex2str(std::span(bytes).subspan(2)), "a5ff");
    // str2hex reads hex text into bytes and hex2str writes bytes as lower-case text. Reading takes
    // both cases, and an odd length or a character that is no hex digit throws.
    EXPECT_EQ(Utility::str2hex("000fA5ff"), bytes);
    EXPECT_TRUE(Utility::str2hex("").empty());
    EXPECT_THROW(Utility::str2hex("abc"), std::invalid_argument);
    EXPECT_THROW(Utility::str2hex("zz"), std::invalid_argument);
}

TEST_F(UtilityTest, FormatChineseNumberWritesChineseNumerals) {
    // Digits are read in groups of four. A leading ten drops its one (15 is 十五) but keeps it after
    // a higher digit (110 is 一百一十), and a gap of zeros is written as a single 零. Above 亿 the units
    // 万 and 亿 repeat, so INT64_MIN falls into the groups 922, 3372, 0368, 5477 and 5808. Its
    // magnitude does not fit into a signed 64-bit integer, so it cannot be handled by negating the
    // number.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "零"},
        {7, "七"},
        {10, "十"},
        {15, "十五"},
        {20, "二十"},
        {105, "一百零五"},
        {110, "一百一十"},
        {1001, "一千零一"},
        {10000, "一万"},
        {10500, "一万零五百"},
        {20010, "二万零一十"},
        {110000, "十一万"},
        {100010, "十万零一十"},
        {12345678, "一千二百三十四万五千六百七十八"},
        {100000000, "一亿"},
        {100010000, "一亿零一万"},
        {-12, "负十二"},
        {INT64_MIN, "负九百二十二亿三千三百七十二万零三百六十八亿五千四百七十七万五千八百零八"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Utility::formatChineseNumber(number), text) << number;
}

}  // namespace
}  // namespace hovrel
