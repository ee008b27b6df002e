#pragma once

#include <memory>
#include <optional>
#include <string>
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
// with equal keys keep their order.
class ItemSortKeys {
public:
    ItemSortKeys(std::vector<std::string> fields, std::optional<int> options);

    bool empty() const { return _fields.empty(); }
    void sort(std::vector<std::shared_ptr<rt::DisplayObject>>& items) const;

private:
    // Negative, zero or positive as a sorts before, with or after b.
    int compare(const rt::DisplayObject& a, const rt::DisplayObject& b) const;

    std::vector<std::string> _fields;
    int _options;
};

}  // namespace hovrel
