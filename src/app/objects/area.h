#pragma once

#include "app/objects/group.h"
#include "framework/ao/field_accessors.h"

#include <cstdint>
#include <string>

namespace hovrel {

// An area key: switches the relays of its map to their values.
class Area final : public Group {
public:
    std::uint32_t accessorType() const override;

};

}  // namespace hovrel
