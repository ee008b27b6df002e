#pragma once

#include "runtime/json/json_fwd.h"

namespace hovrel {

// Something that takes its state from a received JSON object.
class ISerialize {
public:
    virtual ~ISerialize() = default;
    // `data` is taken by value so that a caller done with it can move it in.
    virtual void deserialize(rt::Json data) = 0;
};

}  // namespace hovrel
