#include "app/managers/deferred_section.h"

#include <utility>

namespace hovrel {

void DeferredSection::add(std::string member, Reader reader) {
    for (const auto& existing : _members)
        if (existing->name == member) return;
    _members.push_back(std::make_unique<Member>(Member{std::move(member), std::move(reader), std::nullopt}));
}

// The sections hold a handful of members (the language tables): a walk finds one.
const DeferredSection::Json* DeferredSection::member(std::string_view member) const {
    for (const auto& entry : _members)
        if (entry->name == member) return read(*entry);
    return nullptr;
}

DeferredSection::Json DeferredSection::whole() const {
    Json section = Json::object();
    for (const auto& entry : _members)
        if (const Json* value = read(*entry)) section[entry->name] = *value;
    return section;
}

// Reading fills in a member's value: the section is the same to its readers
// before and after, so a const section reads too.
const DeferredSection::Json* DeferredSection::read(Member& member) const {
    if (member.reader) {
        const Reader reader = std::exchange(member.reader, nullptr);
        member.value = reader();
    }
    return member.value ? &*member.value : nullptr;
}

}  // namespace hovrel
