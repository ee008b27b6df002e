#pragma once

#include "app/objects/device.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A group key of a switch; `slaves` maps each relay id that the key switches
// to the value it sets (1 on, 0 off). The base of Area and Scene.
class Group : public Device {
public:
    HOVREL_SCALAR_FIELD(std::int32_t, groupId, -1)
    HOVREL_SCALAR_FIELD(std::int32_t, groupIdx, -1)
    HOVREL_KEYED_MAP(std::int32_t, slaves)

protected:
    Group() = default;
};

}  // namespace hovrel
