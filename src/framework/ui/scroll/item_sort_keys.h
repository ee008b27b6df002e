#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace hovrel {

// Sorts item clips on the key values they carry as properties (numbers or
// texts set by the screens). With several fields the first decides and each
// later one breaks the ties of those before it. The options are those of
// SortOptions: as numbers, a text counts as the number it spells and any other
// value as no number, which sorts after every number; as text, values compare
// by their UTF-16 code units, numbers written as the log writes them. Items
// with equal keys keep their order. Each item's keys are read once per sort.
class ItemSortKeys {
public:
    ItemSortKeys(std::vector<std::string> fields, std::optional<int> options);

    bool empty() const { return _fields.empty(); }
    void sort(std::vector<std::shared_ptr<rt::DisplayObject>>& items) const;

private:
    // One key value: a number (NaN for no number) or a text.
    using Key = std::variant<double, std::u16string>;

    std::vector<Key> keysOf(const rt::DisplayObject& item) const;
    // Negative, zero or positive as keys a sort before, with or after keys b.
    int compare(const std::vector<Key>& a, const std::vector<Key>& b) const;

    std::vector<std::string> _fields;
    int _options;
};

}  // namespace hovrel
