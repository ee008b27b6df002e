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

TEST(QtFontRegistry, AFontFileRegistersItsFamilyAndOtherBytesAreRefused) {
    const std::string bytes = readFile(FONT_FILE);
    ASSERT_FALSE(bytes.empty()) << FONT_FILE;
    QtFontRegistry registry;
    const int before = static_cast<int>(QFontDatabase::families().size());

    EXPECT_FALSE(registry.registerFont("Another Family", bytes)) << "the file holds no font of that family";
    EXPECT_FALSE(registry.registerFont("DejaVu Sans", "not a font file at all"));
    EXPECT_FALSE(registry.registerFont("DejaVu Sans", bytes.substr(0, 64))) << "a cut file";
    EXPECT_EQ(static_cast<int>(QFontDatabase::families().size()), before) << "nothing refused stays registered";

    EXPECT_TRUE(registry.registerFont("DejaVu Sans", bytes));
    EXPECT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
}

}  // namespace
}  // namespace rt::qt
