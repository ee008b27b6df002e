#include "runtime/qt/qt_loop.h"
#include "runtime/qt/qt_socket_factory.h"
#include "runtime/qt/stage_window.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    rt::qt::QtLoop loop;
    rt::Loop::setCurrent(&loop);
    rt::qt::QtSocketFactory sockets;
    rt::SocketFactory::setCurrent(&sockets);

    rt::qt::StageWindow window;
    window.show();
    return QGuiApplication::exec();
}
