#pragma once

#include "runtime/preload_thread.h"
#include "runtime/qt/qt_fontconfig_preload.h"

namespace rt::qt {

// Reads the system's fonts into Qt's font database (fontconfig's setup and
// the list of every installed face), which the first drawn text needs, on a
// thread of its own while the start-up goes on; Qt guards the database, so
// the first text waits there for what is still being read. The thread first
// waits for `fontconfig`'s setup, so that the setup is made once. Needs the
// QGuiApplication, and must end before it: make it after the application.
class QtFontDatabasePreload {
public:
    explicit QtFontDatabasePreload(const QtFontconfigPreload& fontconfig);

private:
    PreloadThread _thread;
};

}  // namespace rt::qt
