#pragma once

#include <QObject>

namespace rt::qt {

// The desktop's keep-awake switch: while the application wants the device
// awake it holds an inhibition of the session's screen saver (the freedesktop
// ScreenSaver service on the session bus), and gives it back when the wish
// ends. Calls are asynchronous, so nothing waits for the bus. Without a
// session bus, or when the service refuses, the wish has no effect beyond one
// debug line. Installed as rt's keep-awake switch for its lifetime.
class QtKeepAwake : public QObject {
    Q_OBJECT

public:
    QtKeepAwake();
    ~QtKeepAwake() override;
    QtKeepAwake(const QtKeepAwake&) = delete;
    QtKeepAwake& operator=(const QtKeepAwake&) = delete;

private:
    void apply(bool awake);
    void inhibit();
    void release();

    bool _wanted = false;
    bool _pending = false;
    bool _held = false;
    unsigned _cookie = 0;
};

}  // namespace rt::qt
