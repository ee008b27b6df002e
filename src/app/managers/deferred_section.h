#pragma once

#include "runtime/json/json.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hovrel {

// A map section of the configuration document whose members are read when
// first reached: each member has a reader that gives its value, or nothing to
// leave the member out (the reader writes why). A member is read at most once,
// and its value keeps its address for the life of the section.
class DeferredSection {
public:
    using Json = rt::Json;
    using Reader = std::function<std::optional<Json>()>;

    explicit DeferredSection(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    // Adds a member after those added before; a name already added is ignored.
    void add(std::string member, Reader reader);

    // The value of `member`, read now if it was not yet; nullptr when the
    // section has no such member or its reader left it out.
    const Json* member(std::string_view member) const;

    // The whole section, every member read now if it was not yet: a map of
    // the members that were not left out, in the order they were added.
    Json whole() const;

private:
    struct Member {
        std::string name;
        Reader reader;
        std::optional<Json> value;
    };

    const Json* read(Member& member) const;

    std::string _name;
    std::vector<std::unique_ptr<Member>> _members;
};

}  // namespace hovrel
