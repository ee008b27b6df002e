/*
 * Attaches each field to its record as soon as it is constructed.
 */
#include "framework/ao/record_field.h"

#include "framework/ao/accessor_object.h"

namespace hovrel {

RecordField::RecordField(AccessorObject& owner, std::string_view key) : _key(key) { owner.attach(*this); }

}  // namespace hovrel
