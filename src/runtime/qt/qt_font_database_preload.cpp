#include "runtime/qt/qt_font_database_preload.h"

#include <QFontDatabase>

namespace rt::qt {
namespace {

// The platform makes its font database object when first asked for it: ask
// here, on the application's thread, for something that reads no font.
std::function<void()> readFontsTask() {
    QFontDatabase::standardSizes();
    return [] { QFontDatabase::families(); };
}

}  // namespace

QtFontDatabasePreload::QtFontDatabasePreload() : _thread(readFontsTask()) {}

}  // namespace rt::qt
