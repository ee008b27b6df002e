/*
 * Turns the parser's flat event stream into a tree by means of three stacks: finished values,
 * member names waiting for their object, and one mark per open container. A scalar is pushed as a
 * value, while a start event only records the heights of the other two stacks. The matching end
 * event folds everything above the mark into one container and pushes it back as a single value,
 * so its parent treats it like a scalar. A complete parse leaves one value, which take() hands
 * over.
 */
#include "runtime/json/json_tree_builder.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace rt {
namespace {

// Equal names give equal bits, so a clear bit proves a name new, while a set bit proves nothing.
// For "id" the bit is (2 * 31 + 100) % 64 = 34.
std::uint64_t nameClassBit(const std::string& name) {
    const std::size_t last = name.empty() ? 0 : static_cast<unsigned char>(name.back());
    return std::uint64_t{1} << ((name.size() * 31 + last) % 64);
}

}  // namespace

Json JsonTreeBuilder::take() {
    // Gives null while a container is still open or when no value has arrived.
    if (_values.size() != 1 || !_open.empty()) return Json();
    Json root = std::move(_values.back());
    _values.clear();
    return root;
}

bool JsonTreeBuilder::null() { return add(Json()); }
bool JsonTreeBuilder::boolean(bool value) { return add(Json(value)); }
bool JsonTreeBuilder::number_integer(Json::number_integer_t value) { return add(Json(value)); }
bool JsonTreeBuilder::number_unsigned(Json::number_unsigned_t value) { return add(Json(value)); }
bool JsonTreeBuilder::number_float(Json::number_float_t value, const std::string& /*text*/) {
    return add(Json(value));
}
bool JsonTreeBuilder::string(std::string& value) { return add(Json(value)); }
bool JsonTreeBuilder::binary(Json::binary_t& value) { return add(Json::binary(std::move(value))); }

bool JsonTreeBuilder::start_object(std::size_t /*size*/) { return enter(); }
bool JsonTreeBuilder::start_array(std::size_t /*size*/) { return enter(); }

bool JsonTreeBuilder::key(std::string& name) {
    _names.push_back(name);
    return true;
}

bool JsonTreeBuilder::end_object() {
    const Open open = leave();
    Json object(Json::value_t::object);
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(_values.size() - open.firstValue);
    // One bit per class of names seen so far (length and last letter): a
    // name of a class not seen yet is new to the object and is appended
    // without a search, which in a small object compares it with every
    // earlier name.
    std::uint64_t classesSeen = 0;
    // Names and values pair up by position above the two marks, because a nested object has
    // already removed its own names.
    for (std::size_t i = open.firstValue, name = open.firstName; i < _values.size(); ++i, ++name) {
        const std::uint64_t nameClass = nameClassBit(_names[name]);
        const bool unseenClass = (classesSeen & nameClass) == 0;
        classesSeen |= nameClass;
        if (unseenClass) {
            members.emplaceAbsent(std::move(_names[name]), std::move(_values[i]));
            continue;
        }
        // A name already present leaves the value where it is: it replaces
        // the earlier one.
        auto [member, added] = members.emplace(std::move(_names[name]), std::move(_values[i]));
        if (!added) member->second = std::move(_values[i]);
    }
    // The children must go before the object is added, so that it lands where its first child
    // stood.
    _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(open.firstValue), _values.end());
    _names.erase(_names.begin() + static_cast<std::ptrdiff_t>(open.firstName), _names.end());
    return add(std::move(object));
}

bool JsonTreeBuilder::end_array() {
    const Open open = leave();
    Json array(Json::value_t::array);
    auto& elements = array.get_ref<Json::array_t&>();
    const auto first = _values.begin() + static_cast<std::ptrdiff_t>(open.firstValue);
    elements.assign(std::make_move_iterator(first), std::make_move_iterator(_values.end()));
    _values.erase(first, _values.end());
    return add(std::move(array));
}

bool JsonTreeBuilder::add(Json value) {
    _values.push_back(std::move(value));
    return true;
}

bool JsonTreeBuilder::enter() {
    // With a limit of 2, a third nested start finds two marks and is refused.
    _tooDeep = _open.size() >= _maxDepth;
    if (_tooDeep) return false;
    _open.push_back({_values.size(), _names.size()});
    return true;
}

JsonTreeBuilder::Open JsonTreeBuilder::leave() {
    const Open open = _open.back();
    _open.pop_back();
    return open;
}

}  // namespace rt
