/*
 * Moves through the screens by condition instead of by fixed times: a touch is followed by running
 * the loop until the expected state holds and nothing moves. The lookups return null or an empty
 * result for what is missing, so they can be polled while a screen is still filling, whereas
 * typing into a missing field throws.
 */
#include "screen_road_test.h"

#include "app/dialogs/confirm_panel_handler.h"
#include "framework/ui/panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hovrel::testing {

bool ScreenRoadTest::tapUntil(const rt::DisplayObject& node, const std::function<bool()>& done) {
    tap(node);
    // Both must hold in the same check: a screen that is active but still fading in is not done.
    return runUntil([&] { return done() && atRest(); });
}

// The finger is lifted even when the wait failed, so no touch stays down. The rest is awaited
// after the release and is skipped after a failure.
bool ScreenRoadTest::pressUntil(const rt::DisplayObject& node, const std::function<bool()>& done) {
    pointer->press(node);
    const bool reached = runUntil(done);
    pointer->release({0, 0});
    return reached && runUntil([] { return atRest(); });
}

void ScreenRoadTest::confirmDialog() {
    const auto dialog = waitForDialog();
    ASSERT_TRUE(dialog) << "no dialog on top";
    for (const char* name : {"btnYES2", "btnYES"}) {
        auto button = dialog->getInstanceSurface(name);
        if (!button || !button->visible()) continue;
        // Compares with the dialog that was tapped, so another dialog taking its place also counts
        // as gone.
        ASSERT_TRUE(tapUntil(*button, [&] { return topDialog() != dialog; })) << "the dialog stayed";
        return;
    }
    FAIL() << "the dialog on top shows no OK";
}

std::string ScreenRoadTest::dialogText() {
    const auto dialog = waitForDialog();
    return dialog ? dialog->info() : "";
}

std::shared_ptr<rt::DisplayObjectContainer> ScreenRoadTest::listOf(const PanelHandler& panel, const char* instance) {
    return std::dynamic_pointer_cast<rt::DisplayObjectContainer>(panel.getInstanceSurface(instance));
}

std::vector<std::shared_ptr<rt::MovieClip>> ScreenRoadTest::listItems(const std::shared_ptr<rt::DisplayObjectContainer>& list) {
    std::vector<std::shared_ptr<rt::MovieClip>> found;
    // A null list gives no items, so a list not yet built can be polled.
    for (int i = 0; list; ++i) {
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(list, i));
        if (!item) break;
        found.push_back(item);
    }
    return found;
}

// The text must match exactly; among equal captions the first in list order wins.
std::shared_ptr<rt::MovieClip> ScreenRoadTest::itemShowing(const std::shared_ptr<rt::DisplayObjectContainer>& list,
                                                           const char* field, const std::string& text) {
    for (const auto& item : listItems(list))
        if (textOf(*item, field) == text) return item;
    return nullptr;
}

// A missing field reads as "", just like an empty one.
std::string ScreenRoadTest::textOf(const rt::DisplayObject& parent, const char* name) {
    const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(&parent);
    auto field = container ? std::dynamic_pointer_cast<rt::TextField>(container->getChildByName(name)) : nullptr;
    return field ? field->text() : "";
}

void ScreenRoadTest::typeInto(const PanelHandler& panel, const char* instance, const std::string& text) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(panel.getInstanceSurface(instance));
    if (!field) throw std::logic_error(std::string("ScreenRoadTest: no text field ") + instance);
    field->setText(text);
}

// Keeps the order in which the server lists its requests; callers index into the result.
std::vector<ScreenRoadTest::Json> ScreenRoadTest::requestsWith(const std::string& opcode) {
    std::vector<Json> found;
    for (const auto& request : control().requests())
        if (request.value("opcode", "") == opcode) found.push_back(request);
    return found;
}

}  // namespace hovrel::testing
