/*
 * Hands out pointers into a holder that owns the received JSON, whose destructor takes the value
 * apart. The placeholders are built on first use and then kept.
 */
#include "framework/ao/shared_json.h"

#include "runtime/json/json.h"
#include "runtime/json/json_release.h"

#include <utility>

namespace hovrel {
namespace {

struct ReceivedJson {
    explicit ReceivedJson(rt::Json&& received) : value(std::move(received)) {}
    ReceivedJson(const ReceivedJson&) = delete;
    ReceivedJson& operator=(const ReceivedJson&) = delete;
    ~ReceivedJson() { rt::emptyLeavesFirst(value); }

    rt::Json value;
};

}  // namespace

SharedJson shareReceived(rt::Json&& data) {
    auto holder = std::make_shared<ReceivedJson>(std::move(data));
    // The alias points at the inner value but counts references on the holder, so ~ReceivedJson
    // runs when the last one goes.
    return SharedJson(holder, &holder->value);
}

const SharedJson& sharedEmptyObject() {
    static const SharedJson empty = std::make_shared<const rt::Json>(rt::Json::object());
    return empty;
}

const SharedJson& sharedNull() {
    static const SharedJson null = std::make_shared<const rt::Json>();
    return null;
}

}  // namespace hovrel
