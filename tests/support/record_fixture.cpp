/*
 * Passes JSON text through the accessor factory and compares what the resulting record writes
 * back. The constructor registers the record types, which has to happen before a record is
 * received. Both checks go in a circle from text to record to JSON, one with a minimal record and
 * one with a full one.
 */
#include "support/record_fixture.h"

#include "app/objects/accessor_wrapper.h"
#include "framework/ao/accessor_factory.h"

#include <gtest/gtest.h>

#include <string>

namespace hovrel::testing {

RecordTest::RecordTest() { AccessorWrapper::registerRecordTypes(); }

AccessorObjectPtr RecordTest::receiveRecord(std::string_view json) {
    return AccessorFactory::singleton().deserialize(rt::Json::parse(json));
}

rt::Json RecordTest::serialized(const AccessorObject& record) {
    auto out = rt::Json::object();
    record.serialize(out);
    return out;
}

// For type 7 the record received is {"id": "defaults_7", "accessorType": 7}, and the expected
// output starts with accessorType 7, id "defaults_7", erased false and version 0.
void RecordTest::expectDefaults(std::uint32_t type, std::string_view members) {
    const std::string typeText = std::to_string(type);
    const std::string id = "defaults_" + typeText;
    auto record = receive(R"({"id": ")" + id + R"(", "accessorType": )" + typeText + "}");
    // The fatal assertion leaves this method, so the null record is not dereferenced below.
    ASSERT_NE(record, nullptr) << "type " << typeText << " is not registered";
    // The comma is added only when there are members, since a trailing one would not parse as
    // JSON.
    const auto expected = rt::Json::parse(R"({"accessorType": )" + typeText + R"(, "id": ")" + id +
                                          R"(", "erased": false, "version": 0)" +
                                          (members.empty() ? "" : ", ") + std::string(members) + "}");
    EXPECT_EQ(serialized(*record), expected);
}

void RecordTest::expectKeepsEveryKey(std::string_view json) {
    auto record = receive(json);
    ASSERT_NE(record, nullptr);
    // Compared without regard to member order.
    EXPECT_EQ(nlohmann::json::parse(serialized(*record).dump()), nlohmann::json::parse(json));
}

}  // namespace hovrel::testing
