#pragma once

#include "runtime/preload_thread.h"

#include <future>

namespace rt::qt {

// Sets fontconfig up (its configuration files and its caches of the installed
// fonts), which Qt's font database needs before it reads a font, on a thread
// of its own; needs no QGuiApplication, so it can start at the top of main.
// Qt's own use later finds the setup made. Does nothing on a platform whose
// Qt reads fonts without fontconfig.
class QtFontconfigPreload {
public:
    QtFontconfigPreload();

    // Until the setup has ended.
    void wait() const { _done.wait(); }

private:
    std::promise<void> _setUp;
    std::shared_future<void> _done;
    PreloadThread _thread;
};

}  // namespace rt::qt
