#pragma once

#include "app/objects/group.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// A scene key: a group key that calls a scene.
class Scene final : public Group {
public:
    std::uint32_t accessorType() const override;

};

}  // namespace hovrel
