/*
 * Asks Qt for the application data folder and throws std::logic_error when the application name or
 * the answer is empty, so callers never get an empty path. The folder itself is not created here.
 */
#include "runtime/qt/qt_application_data_folder.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <stdexcept>

namespace rt::qt {

std::filesystem::path applicationDataFolder() {
    if (QCoreApplication::applicationName().isEmpty()) {
        throw std::logic_error("the application data folder needs an application name");
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty()) throw std::logic_error("the platform has no application data folder");
    return std::filesystem::path(folder.toStdString());
}

}  // namespace rt::qt
