#include "runtime/qt/qt_font_registry.h"

#include <QFontDatabase>
#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace rt::qt {
namespace {

// A font file of an installed Debian package (fonts-dejavu-core).
constexpr const char* FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The font under a family name that no installed font has: its name records
// (single-byte and UTF-16BE) renamed in place, same length, so that the
// family can only be known to the platform once the registry added it.
constexpr const char* SYSTEM_FAMILY = "DejaVu Sans";
constexpr const char* OWN_FAMILY = "Hovrel Sans";

void replaceAll(std::string& bytes, const std::string& from, const std::string& to) {
    for (auto at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size())) {
        bytes.replace(at, from.size(), to);
    }
}

std::string utf16be(const std::string& ascii) {
    std::string out;
    for (const char c : ascii) {
        out += '\0';
        out += c;
    }
    return out;
}

std::string renamedFont(const std::string& bytes) {
    std::string renamed = bytes;
    replaceAll(renamed, SYSTEM_FAMILY, OWN_FAMILY);
    replaceAll(renamed, utf16be(SYSTEM_FAMILY), utf16be(OWN_FAMILY));
    return renamed;
}

TEST(QtFontRegistry, AFontFileRegistersItsFamilyAndOtherBytesAreRefused) {
    const std::string bytes = renamedFont(readFile(FONT_FILE));
    ASSERT_FALSE(bytes.empty()) << FONT_FILE;
    ASSERT_FALSE(QFontDatabase::families().contains(OWN_FAMILY)) << "no installed font may have the test's family";
    QtFontRegistry registry;
    const int before = static_cast<int>(QFontDatabase::families().size());

    EXPECT_FALSE(registry.registerFont("Another Family", bytes)) << "the file holds no font of that family";
    EXPECT_FALSE(registry.registerFont(OWN_FAMILY, "not a font file at all"));
    EXPECT_FALSE(registry.registerFont(OWN_FAMILY, bytes.substr(0, 64))) << "a cut file";
    EXPECT_EQ(static_cast<int>(QFontDatabase::families().size()), before) << "nothing refused stays registered";

    EXPECT_TRUE(registry.registerFont(OWN_FAMILY, bytes));
    EXPECT_TRUE(QFontDatabase::families().contains(OWN_FAMILY));
}

}  // namespace
}  // namespace rt::qt
