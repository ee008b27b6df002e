#include "framework/ui/panel_param.h"

namespace hovrel {
namespace {

template <class T>
bool readAs(const std::any& value, std::optional<double>& number) {
    const T* typed = std::any_cast<T>(&value);
    if (typed == nullptr) return false;
    number = static_cast<double>(*typed);
    return true;
}

template <class... Types>
std::optional<double> numberOf(const std::any& value) {
    std::optional<double> number;
    (readAs<Types>(value, number) || ...);
    return number;
}

}  // namespace

std::optional<double> PanelParam::number(std::string_view key) const {
    auto found = _entries.find(key);
    if (found == _entries.end()) return std::nullopt;
    return numberOf<int, unsigned, long, unsigned long, long long, unsigned long long, float, double>(found->second);
}

}  // namespace hovrel
