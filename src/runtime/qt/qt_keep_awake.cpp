/*
 * Turns the runtime's keep-awake wish into Inhibit and UnInhibit calls on the session bus. The
 * wish can change while an Inhibit is unanswered, so _wanted holds the latest wish, _pending marks
 * the open call, and _held says that _cookie is valid and must be given back. The reply handler
 * brings the two sides together again.
 */
#include "runtime/qt/qt_keep_awake.h"

#include "runtime/debug_output.h"
#include "runtime/device/keep_awake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace rt::qt {

namespace {

const char* const SERVICE = "org.freedesktop.ScreenSaver";
const char* const PATH = "/org/freedesktop/ScreenSaver";
const char* const INTERFACE = "org.freedesktop.ScreenSaver";

QDBusMessage screenSaverCall(const char* method) {
    return QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, method);
}

}  // namespace

QtKeepAwake::QtKeepAwake() {
    setKeepAwakeSwitch([this](bool awake) { apply(awake); });
}

QtKeepAwake::~QtKeepAwake() {
    // Removed before anything else, since the installed switch captures this object.
    setKeepAwakeSwitch(nullptr);
    release();
}

void QtKeepAwake::apply(bool awake) {
    _wanted = awake;
    if (awake)
        inhibit();
    else
        release();
}

void QtKeepAwake::inhibit() {
    // With on, off, on during one open call, the second "on" stops here and the reply to the first
    // serves it.
    if (_held || _pending) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        writeDebugLine("keep awake: no session bus, the screen may still sleep");
        return;
    }
    QDBusMessage call = screenSaverCall("Inhibit");
    call << QStringLiteral("Hovrel Mobile") << QStringLiteral("An area control screen is shown");
    _pending = true;
    // A child of this object, so it goes with it and the handler cannot run on a destroyed
    // QtKeepAwake.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        _pending = false;
        QDBusPendingReply<unsigned> reply = *finished;
        if (reply.isError()) {
            writeDebugLine("keep awake: the screen saver refused: " + reply.error().message().toStdString());
            return;
        }
        _cookie = reply.value();
        _held = true;
        if (!_wanted) release();  // the wish ended while the call was under way
    });
}

void QtKeepAwake::release() {
    // While an Inhibit is still open there is no cookie to return yet; the reply handler calls
    // this again if the wish has ended by then.
    if (!_held) return;
    _held = false;
    QDBusMessage call = screenSaverCall("UnInhibit");
    call << _cookie;
    QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace rt::qt
