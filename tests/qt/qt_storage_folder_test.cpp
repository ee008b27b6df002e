/*
 * Checks that the data folder is an absolute path ending in the application's name, and that an
 * empty name is refused with an exception.
 */
#include "runtime/qt/qt_application_data_folder.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace rt::qt {
namespace {

TEST(QtStorageFolderTest, TheDataFolderIsTheApplicationsOwn) {
    // Test mode points Qt's standard paths away from the user's real folders; it and the name are
    // put back at the end.
    QStandardPaths::setTestModeEnabled(true);
    const QString previous = QCoreApplication::applicationName();

    QCoreApplication::setApplicationName("");
    EXPECT_THROW(applicationDataFolder(), std::logic_error);

    QCoreApplication::setApplicationName("hovrel-storage-test");
    const auto folder = applicationDataFolder();
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_EQ(folder.filename(), "hovrel-storage-test");

    QCoreApplication::setApplicationName(previous);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
}  // namespace rt::qt
