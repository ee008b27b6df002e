/*
 * Checks that ids from GUID::create differ from one another and that GUID::isValid accepts exactly
 * 32 characters, each a digit or a lower-case letter from a to f.
 */
#include "app/managers/guid.h"
#include "support/process_fixture.h"

#include <set>

namespace hovrel {
namespace {

class GuidTest : public testing::ProcessTest {};

TEST_F(GuidTest, IdsAre32LowerCaseHexDigitsAndDifferEachTime) {
    std::set<std::string> ids;
    for (int i = 0; i < 20; ++i) {
        const std::string id = GUID::create("hovrel");
        EXPECT_TRUE(GUID::isValid(id)) << id;
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 20u) << "the same clock reading still gives new ids";
}

TEST_F(GuidTest, ValidityChecksLengthAndDigits) {
    EXPECT_TRUE(GUID::isValid("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(GUID::isValid("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(GUID::isValid("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(GUID::isValid("0123456789abcdef0123456789abcdefa"));
    // Still 32 characters long, so the hyphen alone has to make it fail, not the length as in the
    // 31 and 33 character cases above.
    EXPECT_FALSE(GUID::isValid("0123456789abcdef-123456789abcdef"));
    EXPECT_FALSE(GUID::isValid(""));
}

}  // namespace
}  // namespace hovrel
