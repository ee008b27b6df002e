#pragma once

#include "framework/ao/shared_json.h"
#include "runtime/json/json_fwd.h"

#include <string_view>

namespace hovrel {

class AccessorObject;

// Base of the field kinds of a record. A field is a member of its record and
// attaches itself to it when constructed, so that the record reads and writes
// its fields in declaration order: base class fields first, then each class's
// own fields in the order of their keys. A field is named after its JSON key.
class RecordField {
public:
    RecordField(const RecordField&) = delete;
    RecordField& operator=(const RecordField&) = delete;

    std::string_view key() const { return _key; }

protected:
    // `key` must outlive the record (the field macros pass a string literal).
    RecordField(AccessorObject& owner, std::string_view key);
    ~RecordField() = default;

private:
    friend class AccessorObject;

    // Applies the received value of the key; nullptr when the record omits it.
    // `value` lies within `data`, the record's received data, which a field
    // may share (SharedJson(data, value)) rather than copy.
    virtual void read(const rt::Json* value, const SharedJson& data) = 0;
    // Writes the field under its key into `data`.
    virtual void write(rt::Json& data) const = 0;

    std::string_view _key;
    RecordField* _next = nullptr;
};

}  // namespace hovrel
