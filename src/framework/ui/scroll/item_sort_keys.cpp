/*
 * Sorts display objects by one or more of their properties. sort() first reads the keys of each
 * item through keysOf(), then orders the items with compare() and writes them back into the
 * caller's vector. The numeric option decides whether keys are doubles or UTF-16 texts, and both
 * steps must consult the same option, because compare() takes the matching alternative out of each
 * key. The options apply to all fields alike.
 */
#include "framework/ui/scroll/item_sort_keys.h"

#include "framework/log/log.h"
#include "framework/ui/scroll/sort_options.h"
#include "runtime/display/display_object.h"
#include "runtime/text/utf.h"

#include <algorithm>
#include <any>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hovrel {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Compares exact held types, so a type missing from the list gives no number.
template <class... Types>
std::optional<double> arithmeticOf(const std::any& value) {
    std::optional<double> result;
    ((value.type() == typeid(Types) ? (result = static_cast<double>(std::any_cast<Types>(value)), true) : false) || ...);
    return result;
}

std::optional<double> numberIn(const std::any& value) {
    return arithmeticOf<int, unsigned, long, unsigned long, long long, unsigned long long, double, float, short,
                        unsigned short>(value);
}

const std::string* textIn(const std::any& value) { return std::any_cast<std::string>(&value); }

// A text counts as a number only when it spells one, blanks around it allowed.
double numberOfText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return NOT_A_NUMBER;
    const auto last = text.find_last_not_of(" \t\r\n");
    double value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars does not accept a leading plus sign, so it is skipped here.
    if (*begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole trimmed text must be consumed: " 12 " gives 12, while "12px" stops at the p and
    // counts as no number, as does a value out of range such as "1e999".
    return error == std::errc() && stop == end ? value : NOT_A_NUMBER;
}

double numberKey(const rt::DisplayObject& item, const std::string& field) {
    const std::any* value = item.property(field);
    if (value == nullptr) return NOT_A_NUMBER;
    if (auto number = numberIn(*value)) return *number;
    if (const std::string* text = textIn(*value)) return numberOfText(*text);
    return NOT_A_NUMBER;
}

// A missing or unreadable property gives an empty text, which sorts first when ascending and last
// when descending.
std::u16string textKey(const rt::DisplayObject& item, const std::string& field) {
    const std::any* value = item.property(field);
    if (value == nullptr) return {};
    if (auto number = numberIn(*value)) return rt::toUtf16(Log::toText(*number));
    if (const std::string* text = textIn(*value)) return rt::toUtf16(*text);
    return {};
}

// Two NaN values compare as equal here, since both tests are false.
template <class T>
int compareValues(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

ItemSortKeys::ItemSortKeys(std::vector<std::string> fields, std::optional<int> options)
    : _fields(std::move(fields)), _options(options.value_or(0)) {}

// Without fields the order stays as it is. The items must not be null, as each is dereferenced for
// its keys.
void ItemSortKeys::sort(std::vector<std::shared_ptr<rt::DisplayObject>>& items) const {
    if (_fields.empty()) return;
    struct Keyed {
        std::vector<Key> keys;
        std::shared_ptr<rt::DisplayObject> item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    // Braced initialisers run left to right, so the keys are read before the pointer is moved out.
    // Until the final loop, `items` holds empty pointers.
    for (auto& item : items) keyed.push_back({keysOf(*item), std::move(item)});
    // A stable sort keeps items with equal keys in their earlier order. The comparison stays a
    // valid ordering with NaN keys because compare() ties them with each other and puts them after
    // every number.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [this](const Keyed& a, const Keyed& b) { return compare(a.keys, b.keys) < 0; });
    for (std::size_t i = 0; i < keyed.size(); ++i) items[i] = std::move(keyed[i].item);
}

std::vector<ItemSortKeys::Key> ItemSortKeys::keysOf(const rt::DisplayObject& item) const {
    std::vector<Key> keys;
    keys.reserve(_fields.size());
    for (const std::string& field : _fields) {
        if (SortOptions::numeric(_options)) {
            keys.emplace_back(numberKey(item, field));
        } else {
            keys.emplace_back(textKey(item, field));
        }
    }
    return keys;
}

// The first field that differs decides. Sorting 3, NaN and 7 in descending order gives 7, 3, NaN,
// because the NaN case returns before the direction is applied.
int ItemSortKeys::compare(const std::vector<Key>& a, const std::vector<Key>& b) const {
    const bool descending = SortOptions::descending(_options);
    for (std::size_t i = 0; i < a.size(); ++i) {
        int order = 0;
        if (SortOptions::numeric(_options)) {
            const double x = std::get<double>(a[i]);
            const double y = std::get<double>(b[i]);
            // Values that are no number stay last whichever the direction.
            if (std::isnan(x) != std::isnan(y)) return std::isnan(x) ? 1 : -1;
            order = compareValues(x, y);  // two values that are no number tie
        } else {
            // Texts compare by UTF-16 code unit, so "10" comes before "9" and "Z" before "a"; only
            // the numeric option puts 9 before 10.
            order = compareValues(std::get<std::u16string>(a[i]), std::get<std::u16string>(b[i]));
        }
        if (order != 0) return descending ? -order : order;
    }
    return 0;
}

}  // namespace hovrel
