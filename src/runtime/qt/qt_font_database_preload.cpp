#include "runtime/qt/qt_font_database_preload.h"

#include <QFontDatabase>

namespace rt::qt {
namespace {

// The platform makes its font database object when first asked for it: ask
// here, on the application's thread, for something that reads no font.
std::function<void()> readFontsTask(const QtFontconfigPreload& fontconfig) {
    QFontDatabase::standardSizes();
    return [&fontconfig] {
        fontconfig.wait();
        QFontDatabase::families();
    };
}

}  // namespace

QtFontDatabasePreload::QtFontDatabasePreload(const QtFontconfigPreload& fontconfig)
    : _thread(readFontsTask(fontconfig)) {}

}  // namespace rt::qt
