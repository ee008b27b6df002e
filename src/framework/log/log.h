#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hovrel {

// A levelled log. With a sink installed each line goes to it as (level, items
// joined with one blank); without one it goes to the debug output as
// "[level] : " and the items joined with commas.
class Log {
public:
    using Sink = std::function<void(const std::string& level, const std::string& message)>;

    static void setup(Sink invoker);

    template <class... Items> static void info(const Items&... items) { write("info", {toText(items)...}); }
    template <class... Items> static void debug(const Items&... items) { write("debug", {toText(items)...}); }
    template <class... Items> static void error(const Items&... items) { write("error", {toText(items)...}); }
    template <class... Items> static void warn(const Items&... items) { write("warning", {toText(items)...}); }
    template <class... Items> static void net(const Items&... items) { write("net", {toText(items)...}); }
    template <class... Items> static void api(const Items&... items) { write("api", {toText(items)...}); }

    // One item as the log shows it: numbers as the shortest text that reads
    // back the same (whole numbers without a fraction), flags as true/false.
    static std::string toText(std::string_view text) { return std::string(text); }
    static std::string toText(const std::string& text) { return text; }
    static std::string toText(const char* text) { return text == nullptr ? "null" : text; }
    static std::string toText(bool flag) { return flag ? "true" : "false"; }
    static std::string toText(double number);
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::string toText(T number) {
        return toText(static_cast<double>(number));
    }
    template <class T>
        requires(!std::is_arithmetic_v<T> && !std::is_convertible_v<T, std::string_view>)
    static std::string toText(const T& item) {
        std::ostringstream out;
        out << item;
        return out.str();
    }

private:
    static void write(const char* level, const std::vector<std::string>& items);
};

}  // namespace hovrel
