#include "runtime/qt/qt_font_registry.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace rt::qt {

bool QtFontRegistry::registerFont(const std::string& family, std::string_view bytes) {
    if (_fontconfig != nullptr) _fontconfig->wait();
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (id < 0) return false;
    // A file of another family would leave text of `family` without it.
    if (!QFontDatabase::applicationFontFamilies(id).contains(QString::fromStdString(family), Qt::CaseInsensitive)) {
        QFontDatabase::removeApplicationFont(id);
        return false;
    }
    return true;
}

}  // namespace rt::qt
