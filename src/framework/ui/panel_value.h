#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hovrel {

namespace panel_value {

// A callable whose call signature the standard deduction of std::function
// finds: a lambda that is not generic, a function pointer, a std::function.
template <class T>
concept DeducibleCallable = requires(std::decay_t<T> callable) { std::function{callable}; };

template <class T>
struct IsFunction : std::false_type {};
template <class Signature>
struct IsFunction<std::function<Signature>> : std::true_type {};

// The call signature of a function type or of a std::function.
template <class T>
struct SignatureOf {
    using type = T;
};
template <class Signature>
struct SignatureOf<std::function<Signature>> {
    using type = Signature;
};

template <class Function>
struct ByValue;
template <class Result, class... Args>
struct ByValue<std::function<Result(Args...)>> {
    using type = std::function<Result(std::decay_t<Args>...)>;
};

// The form a callback of `Signature` is kept in: its parameters taken by
// value, its result type unchanged.
template <class Signature>
using KeptCallback = typename ByValue<std::function<Signature>>::type;

}  // namespace panel_value

// One value of a PanelParam. Texts and callbacks are kept in one form,
// whatever form the caller wrote them in, so that a reader finds them:
// - a text (std::string, std::string_view, a literal, a char pointer) is kept
//   as a std::string; a null char pointer as no value;
// - a callable with a deducible signature R(A...) is kept as a
//   std::function<R(std::decay_t<A>...)>: a lambda taking
//   `const std::string&` and a std::function taking `std::string` read alike;
// - nullptr is kept as no value;
// - anything else (numbers, records, JSON) is kept as it is.
class PanelValue {
public:
    PanelValue() = default;
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, PanelValue>)
    PanelValue(T&& value) : _value(keep(std::forward<T>(value))) {}  // NOLINT: converts like std::any

    const std::any& value() const { return _value; }

private:
    template <class T>
    static std::any keep(T&& value) {
        using Plain = std::decay_t<T>;
        if constexpr (std::is_same_v<Plain, std::any>) {
            return std::forward<T>(value);
        } else if constexpr (std::is_same_v<Plain, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_same_v<Plain, const char*> || std::is_same_v<Plain, char*>) {
            const char* text = value;
            return text == nullptr ? std::any() : std::any(std::string(text));
        } else if constexpr (std::is_same_v<Plain, std::string>) {
            return std::forward<T>(value);
        } else if constexpr (std::is_same_v<Plain, std::string_view>) {
            return std::string(value);
        } else if constexpr (panel_value::DeducibleCallable<Plain>) {
            return keepCallback(Plain(std::forward<T>(value)));
        } else {
            return Plain(std::forward<T>(value));
        }
    }

    template <class Callable>
    static std::any keepCallback(Callable callable) {
        using Deduced = decltype(std::function{callable});
        using Kept = typename panel_value::ByValue<Deduced>::type;
        // A callable that needs its arguments as non-const references keeps
        // its own signature.
        if constexpr (std::is_constructible_v<Kept, Callable>) {
            if constexpr (std::is_same_v<Callable, Kept>) {
                return callable ? std::any(std::move(callable)) : std::any();
            } else {
                Deduced deduced(std::move(callable));
                return deduced ? std::any(Kept(std::move(deduced))) : std::any();
            }
        } else {
            Deduced deduced(std::move(callable));
            return deduced ? std::any(std::move(deduced)) : std::any();
        }
    }

    std::any _value;
};

}  // namespace hovrel
