#include "framework/ao/shared_json.h"

#include "runtime/json/json.h"

namespace hovrel {

const SharedJson& sharedEmptyObject() {
    static const SharedJson empty = std::make_shared<const rt::Json>(rt::Json::object());
    return empty;
}

const SharedJson& sharedNull() {
    static const SharedJson null = std::make_shared<const rt::Json>();
    return null;
}

}  // namespace hovrel
