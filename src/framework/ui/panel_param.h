#pragma once

#include "framework/ui/panel_value.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace hovrel {

// The key/value object that panels are started with (and the panel layer is
// set up with): each screen defines its keys; values are of any type, such as
// numbers, texts and callbacks (see PanelValue for the forms they are kept
// in). A reader that finds its key holding a value it cannot take logs one
// line naming the key and the type held, and reads nothing; a key given
// nullptr or a null text reads as absent.
class PanelParam {
public:
    PanelParam() = default;
    PanelParam(std::initializer_list<std::pair<const std::string, PanelValue>> entries);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The value under `key` when it is a T, else nullptr.
    template <class T>
    const T* get(std::string_view key) const {
        static_assert(!std::is_pointer_v<T>, "read texts with text()");
        static_assert(!panel_value::IsFunction<T>::value, "read callbacks with callback<Signature>()");
        const std::any* value = find(key);
        if (value == nullptr) return nullptr;
        const T* typed = std::any_cast<T>(value);
        if (typed == nullptr) reportUnread(key, *value, typeid(T));
        return typed;
    }
    // The value under `key` when it is a number of any arithmetic type.
    std::optional<double> number(std::string_view key) const;
    // The text under `key`, given as a std::string, a std::string_view, a
    // literal or a char pointer.
    std::optional<std::string> text(std::string_view key) const;
    // The callback under `key` as a std::function of `Signature` (a function
    // type such as void(const std::string&), or a std::function type), whether
    // it was given as a lambda, a function pointer or a std::function whose
    // parameters differ from Signature's only in const and reference; empty
    // when there is none.
    template <class Signature>
    auto callback(std::string_view key) const {
        return callbackAs(key, std::type_identity<typename panel_value::SignatureOf<Signature>::type>{});
    }

    PanelParam& set(const std::string& key, PanelValue value);

private:
    // The value under `key`, or nullptr when the key is absent or holds none.
    const std::any* find(std::string_view key) const;
    static void reportUnread(std::string_view key, const std::any& held, const std::type_info& wanted);

    template <class Result, class... Args>
    std::function<Result(Args...)> callbackAs(std::string_view key, std::type_identity<Result(Args...)>) const {
        using Wanted = std::function<Result(Args...)>;
        const std::any* value = find(key);
        if (value == nullptr) return nullptr;
        if (const auto* kept = std::any_cast<panel_value::KeptCallback<Result(Args...)>>(value)) return Wanted(*kept);
        if (const auto* exact = std::any_cast<Wanted>(value)) return *exact;
        reportUnread(key, *value, typeid(Wanted));
        return nullptr;
    }

    std::map<std::string, std::any, std::less<>> _entries;
};

}  // namespace hovrel
