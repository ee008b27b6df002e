#pragma once

#include "framework/ao/i_serialize.h"
#include "framework/ao/shared_json.h"

#include "runtime/json/json.h"

#include <cstdint>
#include <memory>
#include <string>

namespace hovrel {

class RecordField;

// Base of every record: a versioned JSON object of the installation, cached by
// AccessorFactory and updated there in place. Records are shared objects, made
// with std::make_shared (the cache, screens and deferred work hold them) and
// never copied.
//
// The record messages go over the bus; the context of each is the record
// itself, as std::shared_ptr<AccessorObject>:
//   msg.ctxAs<std::shared_ptr<AccessorObject>>()
// Listeners tell records apart by accessorType() and id().
class AccessorObject : public ISerialize, public std::enable_shared_from_this<AccessorObject> {
public:
    // A record was applied with a new version (at most once per record and
    // slice, on the slice after the change).
    static constexpr const char* EVENT_TYPE_OBJECT_UPDATE = "event_type_accessor_object_update";
    static constexpr const char* EVENT_TYPE_OBJECT_CREATE = "event_type_accessor_object_create";
    static constexpr const char* EVENT_TYPE_OBJECT_DIRTY = "event_type_accessor_object_dirty";

    AccessorObject() = default;
    AccessorObject(const AccessorObject&) = delete;
    AccessorObject& operator=(const AccessorObject&) = delete;
    ~AccessorObject() override = default;

    // The version of the last applied record that carried one, converted as an
    // unsigned 32-bit number (so that the next comparison agrees with it).
    std::uint32_t version() const { return _version; }
    // Stale: the next load hands out this record and refreshes it from the
    // server. Only the cache sets it.
    bool fromCache() const { return _fromCache; }
    void fromCache(bool stale) { _fromCache = stale; }
    // The type number under which the record's class is registered. The bare
    // base throws std::logic_error("accessor object type not found").
    virtual std::uint32_t accessorType() const;
    const std::string& id() const { return _id; }
    // The server deleted the record; it stays cached, and lists leave it out.
    bool isErased() const { return _erased; }
    // The raw JSON object of the last applied version (null before the first).
    const rt::Json& data() const { return *_data; }

    // Announces a local change: the dirty and the update message on the next
    // slice, each merged with one already pending for this record.
    void dirty();
    // Applies a received version in place: the base keys ("id", and "erased"
    // and "version" when present), then every field in declaration order. A
    // scalar whose key is absent keeps its value; a collection whose key is
    // absent is emptied. The version is taken last, once every field is read.
    void deserialize(rt::Json data) override;
    // Writes "accessorType", "id", "erased", "version" and every field.
    virtual void serialize(rt::Json& data) const;
    // Announces a record made locally: the create message, then dirty().
    void onCreate();
    // Announces an applied version: the update message on the next slice
    // (merged with dirty()'s).
    void onUpdate();

private:
    friend class RecordField;
    friend class RecordMessages;

    void attach(RecordField& field);

    std::string _id;
    bool _erased = false;
    bool _fromCache = false;
    // Shared with the fields that hold parts of it.
    SharedJson _data = sharedNull();
    std::uint32_t _version = 0;
    RecordField* _firstField = nullptr;
    RecordField* _lastField = nullptr;
    // The kinds of RecordMessages waiting for this record.
    std::uint8_t _waitingMessages = 0;
};

// The context of the record messages.
using AccessorObjectPtr = std::shared_ptr<AccessorObject>;

}  // namespace hovrel
