#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <variant>

namespace hovrel {

// The key of a deferred task: a text compares by value, an object by identity.
class TaskKey {
public:
    TaskKey(std::string text) : _value(std::move(text)) {}
    TaskKey(const char* text) : _value(std::string(text)) {}
    TaskKey(const void* object) : _value(object) {}

    auto operator<=>(const TaskKey&) const = default;
    bool operator==(const TaskKey&) const = default;

    std::size_t hash() const { return std::hash<std::variant<std::string, const void*>>{}(_value); }

private:
    std::variant<std::string, const void*> _value;
};

}  // namespace hovrel

template <>
struct std::hash<hovrel::TaskKey> {
    std::size_t operator()(const hovrel::TaskKey& key) const { return key.hash(); }
};
