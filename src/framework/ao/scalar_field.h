#pragma once

#include "framework/ao/field_value.h"
#include "framework/ao/record_field.h"

#include <string>
#include <utility>

namespace hovrel {

// One text (std::string), 32-bit integer (std::int32_t), seconds of the server
// clock (std::int64_t) or flag (bool). A received record that omits the key
// leaves the value as it was; one that carries it converts it to T.
template <class T>
class ScalarField final : public RecordField {
public:
    ScalarField(AccessorObject& owner, std::string_view key, T initial)
        : RecordField(owner, key), _value(std::move(initial)) {}

    const T& value() const { return _value; }
    // Stores `value`; tells whether it differed from the current one.
    bool set(T value) {
        if (value == _value) return false;
        _value = std::move(value);
        return true;
    }

private:
    void read(const rt::Json* value, const SharedJson& /*data*/) override {
        if (value != nullptr) _value = FieldValue<T>::from(*value);
    }
    void write(rt::Json& data) const override { data[std::string(key())] = _value; }

    T _value;
};

}  // namespace hovrel
