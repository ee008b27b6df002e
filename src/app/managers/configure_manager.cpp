/*
 * Holds one JSON document and answers typed reads by path. A deferred section stands in the
 * document as an empty map until it is read whole; until then get() sends paths that go into it to
 * the section itself. The typed getters build on get() and turn a missing value or one of another
 * kind into an empty result. The pointers given out refer to stored data, so they must not be used
 * after another document is installed.
 */
#include "app/managers/configure_manager.h"

#include "framework/misc/process_state.h"

#include <cstdint>
#include <limits>

namespace hovrel {
namespace {
using Json = ConfigureManager::Json;

// Goes one step down: a map needs a step with a name, a list one with a position inside it. Any
// other pairing, or a plain value, gives nullptr.
const Json* child(const Json& node, const ConfigureStep& step) {
    if (node.is_object()) {
        const std::string* name = step.name();
        if (name == nullptr) return nullptr;
        auto found = node.find(*name);
        return found == node.end() ? nullptr : &*found;
    }
    if (node.is_array()) {
        auto position = step.position();
        if (!position || *position >= node.size()) return nullptr;
        return &node[*position];
    }
    return nullptr;
}
}  // namespace

ConfigureManager& ConfigureManager::singleton() {
    static ConfigureManager instance;
    // The static's initializer runs once, so the reset is registered on the first call and not
    // again.
    static const bool registered = [] {
        registerProcessStateReset([] {
            instance._document = Json::object();
            instance._deferred.clear();
        });
        return true;
    }();
    (void)registered;
    return instance;
}

void ConfigureManager::setDataProvider(Json document) { setDataProvider(std::move(document), {}); }

void ConfigureManager::setDataProvider(Json document, std::vector<DeferredSection> deferred) {
    _document = std::move(document);
    _deferred.clear();
    for (auto& section : deferred) {
        // Its place is made now, so that reading it later adds nothing to the
        // document and moves no value read before.
        _document[section.name()] = Json::object();
        // Moved only now, since the name was needed above.
        _deferred.push_back({std::move(section)});
    }
}

const Json& ConfigureManager::dataProvider() const {
    // The caller may look anywhere in the document, so what is still deferred has to be read
    // first.
    for (auto& deferred : _deferred) readWhole(deferred);
    return _document;
}

ConfigureManager::Deferred* ConfigureManager::pending(const ConfigureStep& step) const {
    const std::string* name = step.name();
    if (name == nullptr) return nullptr;
    // A section already read whole is passed over, so that reads of it go to the document.
    for (auto& deferred : _deferred)
        if (!deferred.whole && deferred.section.name() == *name) return &deferred;
    return nullptr;
}

void ConfigureManager::readWhole(Deferred& deferred) const {
    if (deferred.whole) return;
    deferred.whole = true;
    _document[deferred.section.name()] = deferred.section.whole();
}

const Json* ConfigureManager::get(const ConfigurePath& path) const {
    const auto& steps = path.steps();
    // An empty path means the whole document and so reads every deferred section.
    if (steps.empty()) return &dataProvider();
    const Json* node = &_document;
    std::size_t next = 0;
    if (Deferred* deferred = pending(steps.front())) {
        if (steps.size() == 1) {
            // The section is now in the document, and the loop below finds it there from step 0.
            readWhole(*deferred);
        } else {
            // For the path "languages", "en", "title" the section is asked for "en" alone, and the
            // loop goes on at step 2 with "title". A second step without a name finds nothing, as
            // in any map.
            const std::string* member = steps[1].name();
            node = member != nullptr ? deferred->section.member(*member) : nullptr;
            next = 2;
        }
    }
    // A step that finds nothing makes `node` null, which ends the loop and is the result.
    for (; node != nullptr && next < steps.size(); ++next) node = child(*node, steps[next]);
    return node;
}

std::optional<int> ConfigureManager::getInt(const ConfigurePath& path) const {
    const Json* value = get(path);
    if (value == nullptr) return std::nullopt;
    // Tested first because is_number_integer() is true for unsigned numbers too. Read as int64,
    // 18446744073709551615 would become -1 and pass the range check.
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (value->is_number_integer()) {
        auto number = value->get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(number);
    }
    // Fractional numbers end here too: 3.0 gives nothing, not 3.
    return std::nullopt;
}

std::optional<bool> ConfigureManager::getBool(const ConfigurePath& path) const {
    const Json* value = get(path);
    // Nothing is converted: 1 or "true" gives no result.
    if (value == nullptr || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

std::optional<std::string> ConfigureManager::getString(const ConfigurePath& path) const {
    const Json* value = get(path);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

const Json* ConfigureManager::getObject(const ConfigurePath& path) const {
    const Json* value = get(path);
    return value != nullptr && value->is_object() ? value : nullptr;
}

const Json* ConfigureManager::getList(const ConfigurePath& path) const {
    const Json* value = get(path);
    return value != nullptr && value->is_array() ? value : nullptr;
}

}  // namespace hovrel
