#include "app/hovrel_mobile.h"
#include "framework/misc/process_state.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/stage.h"
#include "runtime/heap_warmup.h"
#include "runtime/preload_thread.h"
#include "runtime/qt/on_demand/on_demand_socket_factory.h"
#include "runtime/qt/on_demand/on_demand_url_fetcher.h"
#include "runtime/qt/qt_application_data_folder.h"
#include "runtime/qt/qt_device_language.h"
#include "runtime/qt/qt_font_database_preload.h"
#include "runtime/qt/qt_fontconfig_preload.h"
#include "runtime/qt/qt_font_registry.h"
#include "runtime/qt/qt_keep_awake.h"
#include "runtime/qt/qt_loop.h"
#include "runtime/qt/qt_text_engine.h"
#include "runtime/qt/stage_window.h"
#include "runtime/storage/file_local_storage.h"

#include <QGuiApplication>

#include <cstddef>
#include <memory>

namespace {

// What the first frame takes from the heap on the window's thread (the login
// screen's font faces, glyph caches and the window's image take some
// 3.5 MiB), with a little room to spare.
constexpr std::size_t FIRST_FRAME_HEAP_BYTES = std::size_t(4) << 20;

}  // namespace

// The platform first (loop, sockets, URL fetching, text and fonts, device language,
// keep-awake, storage, the window with its stage), then the application's start-up on
// that stage. The asset library, fontconfig's setup and then the system's fonts load
// meanwhile on threads of their own; their first users wait for them. The heap
// the first frame will take is made resident meanwhile too, and given back
// just before the loop draws that frame.
int main(int argc, char** argv) {
    const rt::PreloadThread assets([] { rt::AssetLibrary::builtIn(); });
    const rt::qt::QtFontconfigPreload fontconfig;
    rt::HeapWarmup firstFrameHeap(FIRST_FRAME_HEAP_BYTES);
    QGuiApplication application(argc, argv);
    const rt::qt::QtFontDatabasePreload systemFonts(fontconfig);
    rt::qt::QtLoop loop;
    rt::Loop::setCurrent(&loop);
    rt::qt::OnDemandSocketFactory sockets;
    rt::SocketFactory::setCurrent(&sockets);
    rt::qt::OnDemandUrlFetcher urls;
    rt::UrlFetcher::setCurrent(&urls);
    rt::qt::QtTextEngine textEngine(&fontconfig);
    rt::TextEngine::setCurrent(&textEngine);
    rt::qt::QtFontRegistry fonts(&fontconfig);
    rt::FontRegistry::setCurrent(&fonts);
    rt::qt::installDeviceLanguage();
    rt::qt::QtKeepAwake keepAwake;
    rt::FileLocalStorage storage(rt::qt::applicationDataFolder());
    rt::LocalStorage::setCurrent(&storage);

    auto stage = std::make_shared<rt::Stage>();
    rt::qt::StageWindow window(stage);
    window.show();
    auto root = hovrel::HovrelMobile::launch(stage);
    firstFrameHeap.release();
    const int status = QGuiApplication::exec();
    // Process-wide services hold timers and sockets of the loop: let them go
    // while the loop and Qt still exist.
    hovrel::resetProcessState();
    return status;
}
