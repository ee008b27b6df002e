#pragma once

#include <cstdint>

namespace hovrel {

// Ties the record classes to their type numbers in the record cache and
// installs the built-in configuration. Start-up calls setup() once, before the
// cache's load handler is installed and before any answer can arrive.
class AccessorWrapper {
public:
    static constexpr std::uint32_t ACCESSOR_TYPE_RELAY = 1;
    static constexpr std::uint32_t ACCESSOR_TYPE_AREA = 2;
    static constexpr std::uint32_t ACCESSOR_TYPE_SCENE = 3;
    static constexpr std::uint32_t ACCESSOR_TYPE_BUZZ = 4;
    static constexpr std::uint32_t ACCESSOR_TYPE_IR = 5;
    static constexpr std::uint32_t ACCESSOR_TYPE_NODE = 128;
    static constexpr std::uint32_t ACCESSOR_TYPE_GATEWAY = 129;
    static constexpr std::uint32_t ACCESSOR_TYPE_MOBILEGROUP = 130;
    static constexpr std::uint32_t ACCESSOR_TYPE_ACCOUNT = 131;
    static constexpr std::uint32_t ACCESSOR_TYPE_SYSTEMLOG = 132;
    static constexpr std::uint32_t ACCESSOR_TYPE_LOGS = 133;
    static constexpr std::uint32_t ACCESSOR_TYPE_NOTIFICATIONS = 134;
    static constexpr std::uint32_t ACCESSOR_TYPE_NOTIFICATION = 140;
    static constexpr std::uint32_t ACCESSOR_TYPE_NOTIFICATIONSETTINGS = 157;
    static constexpr std::uint32_t ACCESSOR_TYPE_USER = 158;
    static constexpr std::uint32_t ACCESSOR_TYPE_SCHEDULE = 198;
    static constexpr std::uint32_t ACCESSOR_TYPE_MOBILESCENE = 199;
    static constexpr std::uint32_t ACCESSOR_TYPE_SCHEDULES = 200;
    static constexpr std::uint32_t ACCESSOR_TYPE_LASTSCHEDULE = 201;
    static constexpr std::uint32_t ACCESSOR_TYPE_REMOTER = 213;
    static constexpr std::uint32_t ACCESSOR_TYPE_REMOTERFAVORITE = 214;
    static constexpr std::uint32_t ACCESSOR_TYPE_IOSTOKEN = 215;
    static constexpr std::uint32_t ACCESSOR_TYPE_REMOTERCUSTOM = 216;
    static constexpr std::uint32_t ACCESSOR_TYPE_IRLOG = 217;
    static constexpr std::uint32_t ACCESSOR_TYPE_ALARM = 218;
    static constexpr std::uint32_t ACCESSOR_TYPE_IRSTANDOVER = 219;
    static constexpr std::uint32_t ACCESSOR_TYPE_IRSTANDOVERS = 220;
    static constexpr std::uint32_t ACCESSOR_TYPE_ALARMACTION = 221;

    // Registers the 28 record classes with AccessorFactory::singleton(), then
    // installs the built-in configuration in ConfigureManager::singleton().
    static void setup();
    // The registration alone, for tests and tools that need no configuration.
    static void registerRecordTypes();
};

}  // namespace hovrel
