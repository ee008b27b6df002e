/*
 * Joins log items that the level wrappers have already turned into text, and picks the route by a
 * sink that a process state reset clears again.
 */
#include "framework/log/log.h"

#include "framework/misc/process_state.h"
#include "runtime/debug_output.h"

#include <charconv>
#include <cmath>

namespace hovrel {
namespace {
Log::Sink& sink() {
    static Log::Sink instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance = nullptr; });
        return true;
    }();
    (void)registered;
    return instance;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i != 0) line += separator;
        line += items[i];
    }
    return line;
}
}  // namespace

void Log::setup(Sink invoker) { sink() = std::move(invoker); }

std::string Log::toText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // The shortest round-trip form of a double takes at most 24 characters, so it fits; to_chars
    // writes no terminator, hence the text ends at result.ptr.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

void Log::write(const char* level, const std::vector<std::string>& items) {
    if (sink()) {
        sink()(level, join(items, " "));
        return;
    }
    rt::writeDebugLine(std::string("[") + level + "] : " + join(items, ","));
}

}  // namespace hovrel
