#include "framework/ao/accessor_object.h"

#include "framework/ao/field_value.h"
#include "framework/ao/member_cursor.h"
#include "framework/ao/record_field.h"
#include "framework/subscribe/publisher.h"
#include "framework/task/unique_task.h"

#include <stdexcept>

namespace hovrel {

void AccessorObject::attach(RecordField& field) {
    if (_lastField == nullptr) {
        _firstField = &field;
    } else {
        _lastField->_next = &field;
    }
    _lastField = &field;
}

std::uint32_t AccessorObject::accessorType() const { throw std::logic_error("accessor object type not found"); }

void AccessorObject::deserialize(rt::Json data) {
    if (!data.is_object()) data = rt::Json::object();
    MemberCursor members(data);
    if (const auto* id = members.find("id")) {
        if (auto text = toRecordId(*id)) _id = std::move(*text);
    }
    if (const auto* erased = members.find("erased")) _erased = toFlag(*erased);
    for (RecordField* field = _firstField; field != nullptr; field = field->_next) {
        field->read(members.find(field->key()));
    }
    if (const auto* version = members.find("version")) _version = toUint32(*version);
    _data = std::move(data);
}

void AccessorObject::serialize(rt::Json& data) const {
    data["accessorType"] = accessorType();
    data["id"] = _id;
    data["erased"] = _erased;
    data["version"] = _version;
    for (const RecordField* field = _firstField; field != nullptr; field = field->_next) field->write(data);
}

void AccessorObject::publishLater(const char* message, const std::string& taskSuffix) {
    UniqueTask::make(_id + taskSuffix, [message, self = shared_from_this()] {
        Publisher::publish(GameMessage(message, AccessorObjectPtr(self)));
    });
}

void AccessorObject::dirty() {
    publishLater(EVENT_TYPE_OBJECT_DIRTY, "_dirty");
    publishLater(EVENT_TYPE_OBJECT_UPDATE, "_update");
}

void AccessorObject::onCreate() {
    publishLater(EVENT_TYPE_OBJECT_CREATE, "_create");
    dirty();
}

void AccessorObject::onUpdate() { publishLater(EVENT_TYPE_OBJECT_UPDATE, "_update"); }

}  // namespace hovrel
