#include "runtime/display/stage.h"
#include "runtime/qt/qt_loop.h"
#include "runtime/qt/qt_socket_factory.h"
#include "runtime/qt/qt_text_engine.h"
#include "runtime/qt/stage_window.h"

#include <QGuiApplication>

#include <memory>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    rt::qt::QtLoop loop;
    rt::Loop::setCurrent(&loop);
    rt::qt::QtSocketFactory sockets;
    rt::SocketFactory::setCurrent(&sockets);
    rt::qt::QtTextEngine textEngine;
    rt::TextEngine::setCurrent(&textEngine);

    auto stage = std::make_shared<rt::Stage>();
    rt::qt::StageWindow window(stage);
    window.show();
    return QGuiApplication::exec();
}
