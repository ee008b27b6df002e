#include "app/managers/configure_document.h"
#include "app/managers/configure_manager.h"
#include "app/managers/language_manager.h"
#include "app/panels/sample_panel_handler.h"
#include "framework/ui/components/back_key_handler.h"
#include "framework/ui/gesture/gesture_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/device/device_language.h"
#include "runtime/display/key_code.h"
#include "runtime/display/stage.h"
#include "runtime/qt/qt_device_language.h"
#include "runtime/qt/qt_loop.h"
#include "runtime/qt/qt_socket_factory.h"
#include "runtime/qt/qt_text_engine.h"
#include "runtime/qt/qt_url_fetcher.h"
#include "runtime/qt/stage_window.h"

#include <QGuiApplication>

#include <memory>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    rt::qt::QtLoop loop;
    rt::Loop::setCurrent(&loop);
    rt::qt::QtSocketFactory sockets;
    rt::SocketFactory::setCurrent(&sockets);
    rt::qt::QtUrlFetcher urls;
    rt::UrlFetcher::setCurrent(&urls);
    rt::qt::QtTextEngine textEngine;
    rt::TextEngine::setCurrent(&textEngine);
    rt::qt::installDeviceLanguage();

    auto stage = std::make_shared<rt::Stage>();
    rt::qt::StageWindow window(stage);
    hovrel::GestureHelper::install(stage);
    hovrel::ConfigureManager::singleton().setDataProvider(hovrel::builtInConfiguration());
    hovrel::LanguageManager::singleton().useDeviceLanguage(rt::deviceLanguageCode());
    stage->addEventListener(rt::EventType::KeyDown, [](rt::Event& event) {
        if (event.keyCode() == rt::KeyCode::BACK && !hovrel::BackKeyHandler::publish()) event.consume();
    });

    // Until the start-up of the application stands here: the panel layer and
    // the sample screen of the panel framework.
    const auto& panels = hovrel::PanelManager::singleton();
    panels->setup(stage, {{"windowWidth", 640}, {"windowHeight", 920}});
    stage->addChild(panels);
    panels->resized();  // the window has its size already
    hovrel::SamplePanelHandler::singleton()->start();

    window.show();
    return QGuiApplication::exec();
}
