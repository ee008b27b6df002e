#pragma once

// The declarations of record fields. Each macro declares, in a record class, a
// private field named after its JSON key and the public getter and mutators of
// its kind, also named after the key (`groups`, `groupsPush`, ...). A record
// class lists its own keys in the order of their JSON keys (capitals before
// small letters): that is the order in which they are read and written.
//
// Value types: std::string (text), std::int32_t (integer), Seconds (a time of
// the server clock) and bool (flag). Every mutator that changes the record
// announces it with dirty().

#include "framework/ao/keyed_map.h"
#include "framework/ao/list_field.h"
#include "framework/ao/object_field.h"
#include "framework/ao/scalar_field.h"
#include "framework/ao/set_field.h"
#include "framework/ao/slot_array.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#define HOVREL_FIELD_MEMBER(FieldType, name, ...)                          \
private:                                                                    \
    FieldType _field_##name{*this, #name __VA_OPT__(, ) __VA_ARGS__};      \
                                                                            \
public:

// A scalar with its getter and a setter of the same name.
#define HOVREL_SCALAR_FIELD(Type, name, initial)                                  \
    HOVREL_FIELD_MEMBER(::hovrel::ScalarField<Type>, name, initial)               \
    const Type& name() const { return _field_##name.value(); }                    \
    void name(Type value) {                                                       \
        if (_field_##name.set(std::move(value))) dirty();                         \
    }

// A scalar with its getter only.
#define HOVREL_READ_ONLY_FIELD(Type, name, initial)                \
    HOVREL_FIELD_MEMBER(::hovrel::ScalarField<Type>, name, initial) \
    const Type& name() const { return _field_##name.value(); }

// A list field: `rules` is a ListRules (de-duplicating or not, and its cap).
// The getter gives the elements without holes; `nameLength` and `nameAt` read
// by position.
#define HOVREL_LIST_FIELD(Type, name, rules)                                    \
    HOVREL_FIELD_MEMBER(::hovrel::ListField<Type>, name, rules)                 \
    const std::vector<Type>& name() const { return _field_##name.items(); }     \
    std::size_t name##Length() const { return _field_##name.length(); }         \
    const Type* name##At(std::size_t position) const {                          \
        return _field_##name.at(position);                                      \
    }                                                                           \
    void name##Push(Type value) {                                               \
        _field_##name.push(std::move(value));                                   \
        dirty();                                                                \
    }                                                                           \
    void name##Unshift(Type value) {                                            \
        _field_##name.unshift(std::move(value));                                \
        dirty();                                                                \
    }                                                                           \
    Type name##Pop() {                                                          \
        Type value = _field_##name.pop();                                       \
        dirty();                                                                \
        return value;                                                           \
    }                                                                           \
    Type name##Shift() {                                                        \
        Type value = _field_##name.shift();                                     \
        dirty();                                                                \
        return value;                                                           \
    }                                                                           \
    void name##Remove(std::size_t index) {                                      \
        _field_##name.removeAt(index);                                          \
        dirty();                                                                \
    }                                                                           \
    void name##Clear() {                                                        \
        if (_field_##name.clear()) dirty();                                     \
    }

// A set field of integers.
#define HOVREL_SET_FIELD(name)                                                          \
    HOVREL_FIELD_MEMBER(::hovrel::SetField, name)                                       \
    const std::vector<std::int32_t>& name() const { return _field_##name.items(); }     \
    void name##Insert(std::int32_t value) {                                             \
        if (_field_##name.insert(value)) dirty();                                       \
    }                                                                                   \
    void name##Remove(std::int32_t value) {                                             \
        if (_field_##name.remove(value)) dirty();                                       \
    }

// A slot array; the getter gives the array (length, slots, filled values).
#define HOVREL_SLOT_ARRAY(Type, name)                                                   \
    HOVREL_FIELD_MEMBER(::hovrel::SlotArray<Type>, name)                                \
    const ::hovrel::SlotArray<Type>& name() const { return _field_##name; }             \
    bool name##Find(const Type& value) const { return _field_##name.contains(value); }  \
    void name##Set(std::size_t index, Type value) {                                     \
        if (_field_##name.set(index, std::move(value))) dirty();                        \
    }                                                                                   \
    void name##Remove(std::size_t index) {                                              \
        _field_##name.remove(index);                                                    \
        dirty();                                                                        \
    }                                                                                   \
    void name##Clear() {                                                                \
        _field_##name.clear();                                                          \
        dirty();                                                                        \
    }

// A keyed map with values of Type; the getter gives the map.
#define HOVREL_KEYED_MAP(Type, name)                                           \
    HOVREL_FIELD_MEMBER(::hovrel::KeyedMap<Type>, name)                        \
    const ::hovrel::KeyedMap<Type>& name() const { return _field_##name; }     \
    void name##Set(const std::string& key, Type value) {                       \
        if (_field_##name.set(key, std::move(value))) dirty();                 \
    }                                                                          \
    void name##Remove(const std::string& key) {                                \
        if (_field_##name.remove(key)) dirty();                                \
    }                                                                          \
    void name##Clear() {                                                       \
        _field_##name.clear();                                                 \
        dirty();                                                               \
    }

// An object field; `whenAbsent` is an ObjectField::WhenAbsent.
#define HOVREL_OBJECT_FIELD(name, whenAbsent)                        \
    HOVREL_FIELD_MEMBER(::hovrel::ObjectField, name, whenAbsent)     \
    const rt::Json& name() const { return _field_##name.value(); }

// The setter of an object field declared just before.
#define HOVREL_OBJECT_FIELD_SETTER(name)           \
    void name(rt::Json object) {     \
        _field_##name.set(std::move(object));      \
        dirty();                                   \
    }
