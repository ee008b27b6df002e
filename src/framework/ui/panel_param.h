#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hovrel {

// The key/value object that panels are started with (and the panel layer is
// set up with): each screen defines its keys; values are of any type, such as
// numbers, texts and callbacks.
class PanelParam {
public:
    PanelParam() = default;
    PanelParam(std::initializer_list<std::pair<const std::string, std::any>> entries) : _entries(entries) {}

    bool has(std::string_view key) const { return _entries.find(key) != _entries.end(); }
    // The value under `key` when it is a T, else nullptr.
    template <class T>
    const T* get(std::string_view key) const {
        auto found = _entries.find(key);
        return found == _entries.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    // The value under `key` when it is a number of any arithmetic type.
    std::optional<double> number(std::string_view key) const;
    PanelParam& set(const std::string& key, std::any value) {
        _entries[key] = std::move(value);
        return *this;
    }

private:
    std::map<std::string, std::any, std::less<>> _entries;
};

}  // namespace hovrel
