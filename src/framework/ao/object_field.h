#pragma once

#include "framework/ao/record_field.h"

#include "runtime/json/json.h"

#include <memory>
#include <string>

namespace hovrel {

// A free JSON object, such as the parameters of a message text. A received
// record replaces it whole with the incoming object. When the key is absent,
// or its value is not an object, the field becomes an empty object, or, for a
// field read even when absent, no object at all (null): readers treat either
// as having no parameters. The received object is shared with the record's
// data, not copied.
class ObjectField final : public RecordField {
public:
    enum class WhenAbsent { EmptyObject, NoObject };

    ObjectField(AccessorObject& owner, std::string_view key, WhenAbsent whenAbsent = WhenAbsent::EmptyObject)
        : RecordField(owner, key), _whenAbsent(whenAbsent) {}

    // An object, or null for a field read even when absent whose key was absent.
    const rt::Json& value() const { return *_object; }
    void set(rt::Json object) { _object = std::make_shared<const rt::Json>(std::move(object)); }

private:
    void read(const rt::Json* value, const SharedJson& data) override {
        if (value != nullptr && value->is_object()) {
            _object = SharedJson(data, value);
        } else if (_whenAbsent == WhenAbsent::EmptyObject) {
            _object = sharedEmptyObject();
        } else {
            _object = sharedNull();
        }
    }
    void write(rt::Json& data) const override { data[std::string(key())] = *_object; }

    WhenAbsent _whenAbsent;
    SharedJson _object = sharedEmptyObject();
};

}  // namespace hovrel
