#pragma once

#include "framework/ao/accessor_object.h"
#include "support/process_fixture.h"

#include "runtime/json/json.h"

#include <memory>
#include <string_view>

namespace hovrel::testing {

// Base of tests that use records: the 28 record types registered with a fresh
// cache (no load handler, no configuration).
class RecordTest : public ProcessTest {
protected:
    RecordTest();

    // Applies one record as an answer would and gives the cached record as T
    // (nullptr when it was skipped or is of another class).
    template <class T = AccessorObject>
    std::shared_ptr<T> receive(std::string_view json) {
        return std::dynamic_pointer_cast<T>(receiveRecord(json));
    }
    static rt::Json serialized(const AccessorObject& record);

    // Expects a record received with only an id and its type number to
    // write the base keys and then `members` (the text of JSON members, in
    // their order): its defaults, in the order of its keys.
    void expectDefaults(std::uint32_t type, std::string_view members);
    // Expects a record received with every key of its type (slot arrays given
    // as index-keyed objects) to write back exactly what it received.
    void expectKeepsEveryKey(std::string_view json);

private:
    static AccessorObjectPtr receiveRecord(std::string_view json);
};

}  // namespace hovrel::testing
