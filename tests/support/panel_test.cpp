/*
 * Builds the panel layer on the test's stage and provides panels that write their lifecycle steps
 * to the fixture's log. The constructor chooses the library first, then sets up the PanelManager
 * singleton and adds it to the stage, where its children are the panel stack. Panels made by one
 * fixture share one log, so the order of steps across several panels can be checked. A back key
 * press goes through the stage to the published key handlers.
 */
#include "support/panel_test.h"

#include "framework/assets/asset_helper.h"
#include "framework/ui/panel_manager.h"
#include "runtime/display/key_code.h"

namespace hovrel::testing {

RecordingPanel::RecordingPanel(std::string panelClass, std::vector<std::string>& log)
    : _panelClass(std::move(panelClass)), _log(log) {
    // The handler refers to this panel and is attached to it. It logs before closing, so "back"
    // stands ahead of whatever lines the closing adds.
    std::make_shared<BackKeyHandler>()
        ->setKeyHandler([this] {
            _log.push_back(_panelClass + " back");
            close();
            return false;
        })
        .attach(*this);
}

// Like the other lifecycle overrides here, this runs the base step first, so lines logged from
// within that step come before this one.
void RecordingPanel::onLoaded(const IAssetLoader* loader) {
    PopupPanelHandler::onLoaded(loader);
    _log.push_back(_panelClass + " loaded");
}

void RecordingPanel::onActive() {
    PopupPanelHandler::onActive();
    _log.push_back(_panelClass + " active");
}

void RecordingPanel::onActived() {
    PopupPanelHandler::onActived();
    _log.push_back(_panelClass + " actived");
}

void RecordingPanel::onDeactive() {
    PopupPanelHandler::onDeactive();
    _log.push_back(_panelClass + " deactive");
}

PanelTest::PanelTest(const std::string& packageJson, bool resizeOnce) {
    if (!packageJson.empty()) {
        // AssetHelper receives a pointer to the library held in _library, so the object must stay
        // there while panels are loaded from it. The built-in library is passed along for the
        // templates and classes the package refers to.
        _library = rt::AssetLibrary::fromBytes(packageJson, "test.json", &rt::AssetLibrary::builtIn());
        AssetHelper::useLibrary(&*_library);
    }
    const auto& manager = PanelManager::singleton();
    manager->setup(stage, {{"windowWidth", 640}, {"windowHeight", 920}});
    stage->addChild(manager);
    if (resizeOnce) manager->resized();
}

std::shared_ptr<RecordingPanel> PanelTest::makePanel(const std::string& panelClass) {
    return std::make_shared<RecordingPanel>(panelClass, log);
}

bool PanelTest::pressBackKey() {
    // The listener lives for one press only; left in place, it would make the next press publish
    // twice.
    auto listener = stage->addEventListener(rt::EventType::KeyDown, [](rt::Event& event) {
        if (event.keyCode() == rt::KeyCode::BACK && !BackKeyHandler::publish()) event.consume();
    });
    const bool consumed = stage->keyDown(rt::KeyCode::BACK);
    stage->removeEventListener(rt::EventType::KeyDown, listener);
    return consumed;
}

std::vector<std::shared_ptr<rt::DisplayObject>> PanelTest::stack() const { return PanelManager::singleton()->children(); }

}  // namespace hovrel::testing
