/*
 * Keeps a record's fields on a linked list and runs reading and writing over it, so the base
 * handles its own keys and leaves the rest to each field. Announcements are handed to
 * RecordMessages rather than sent from here.
 */
#include "framework/ao/accessor_object.h"

#include "framework/ao/field_value.h"
#include "framework/ao/member_cursor.h"
#include "framework/ao/record_field.h"
#include "framework/ao/record_messages.h"

#include <memory>
#include <stdexcept>

namespace hovrel {

void AccessorObject::attach(RecordField& field) {
    // Appending at the tail keeps both walks in attachment order; the list holds bare pointers and
    // owns no field.
    if (_lastField == nullptr) {
        _firstField = &field;
    } else {
        _lastField->_next = &field;
    }
    _lastField = &field;
}

std::uint32_t AccessorObject::accessorType() const { throw std::logic_error("accessor object type not found"); }

void AccessorObject::deserialize(rt::Json data) {
    // Anything but an object is treated as an empty one, so id, erased flag and version then keep
    // their values.
    if (!data.is_object()) data = rt::Json::object();
    const SharedJson received = shareReceived(std::move(data));
    MemberCursor members(*received);
    if (const auto* id = members.find("id")) {
        // An unusable id, such as 2.5, leaves the previous one standing.
        if (auto text = toRecordId(*id)) _id = std::move(*text);
    }
    if (const auto* erased = members.find("erased")) _erased = toFlag(*erased);
    for (RecordField* field = _firstField; field != nullptr; field = field->_next) {
        // The whole received object goes along so that a field can share its ownership while
        // pointing at a part of it.
        field->read(members.find(field->key()), received);
    }
    if (const auto* version = members.find("version")) _version = toUint32(*version);
    _data = received;
}

void AccessorObject::serialize(rt::Json& data) const {
    data["accessorType"] = accessorType();
    data["id"] = _id;
    data["erased"] = _erased;
    data["version"] = _version;
    for (const RecordField* field = _firstField; field != nullptr; field = field->_next) field->write(data);
}

void AccessorObject::dirty() {
    RecordMessages::later(*this, RecordMessages::Kind::Dirty);
    RecordMessages::later(*this, RecordMessages::Kind::Update);
}

void AccessorObject::onCreate() {
    RecordMessages::later(*this, RecordMessages::Kind::Create);
    dirty();
}

void AccessorObject::onUpdate() { RecordMessages::later(*this, RecordMessages::Kind::Update); }

}  // namespace hovrel
