/*
 * Checks what AccessorWrapper::setup() installs: the record types that AccessorFactory can
 * deserialize, and the built-in configuration. Both tests work on process-wide singletons, so the
 * exact cache count and the empty configuration expected before setup hold only when nothing is
 * left over from an earlier test.
 */
#include "app/objects/accessor_wrapper.h"
#include "app/managers/configure_manager.h"
#include "app/objects/gateway.h"
#include "app/objects/ir_stand_overs.h"
#include "framework/ao/accessor_factory.h"
#include "support/process_fixture.h"

#include <string>

namespace hovrel {
namespace {

using Json = rt::Json;

class RegistryTest : public testing::ProcessTest {
protected:
    AccessorObjectPtr receive(std::uint32_t type, const std::string& id) {
        return AccessorFactory::singleton().deserialize(Json{{"id", id}, {"accessorType", type}});
    }
};

TEST_F(RegistryTest, SetupRegistersThe28TypesUnderTheirNumbers) {
    AccessorWrapper::setup();
    const std::uint32_t types[] = {1, 2, 3, 4, 5, 128, 129, 130, 131, 132, 133, 134, 140, 157,
                                   158, 198, 199, 200, 201, 213, 214, 215, 216, 217, 218, 219, 220, 221};
    for (std::uint32_t type : types) {
        // Each type gets its own id, so the records stay in the cache side by side and can be
        // looked up afterwards.
        auto record = receive(type, "record_" + std::to_string(type));
        ASSERT_NE(record, nullptr) << type;
        EXPECT_EQ(record->accessorType(), type);
    }
    // A matching number does not prove the right class, so 129 and 220 are also checked for their
    // concrete types.
    EXPECT_NE(std::dynamic_pointer_cast<Gateway>(AccessorFactory::singleton().loadFromCache("record_129")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<IRStandOvers>(AccessorFactory::singleton().loadFromCache("record_220")),
              nullptr);

    // These are 0 and numbers just past registered ones, such as 6 after 5. They give null, and
    // the count below shows that they add nothing to the cache.
    for (std::uint32_t unknown : {0u, 6u, 141u, 222u}) EXPECT_EQ(receive(unknown, "other"), nullptr) << unknown;
    EXPECT_EQ(AccessorFactory::singleton().cachedCount(), 28u);
}

TEST_F(RegistryTest, SetupInstallsTheBuiltInConfiguration) {
    EXPECT_TRUE(ConfigureManager::singleton().dataProvider().empty());
    AccessorWrapper::setup();
    const auto& document = ConfigureManager::singleton().dataProvider();
    EXPECT_TRUE(document.contains("languages"));
    EXPECT_EQ(ConfigureManager::singleton().getInt("sys.port"), 9000);
    EXPECT_EQ(ConfigureManager::singleton().getInt("ir.max"), 48);
}

}  // namespace
}  // namespace hovrel
