/*
 * Checks that a remote's page shows its key pad, follows changes to the remote's record and stops
 * following once cleared. The fixture swaps in a small asset library, so that a layout's class is
 * found or missed by plan. Both tests receive a remoter record, let its arrival message pass,
 * build the page with a callback that collects names, and then send higher record versions to see
 * which names come back.
 */
#include "app/managers/language_manager.h"
#include "app/objects/remoter.h"
#include "app/screens/area/device_page.h"
#include "app/screens/area/remoter_page.h"
#include "framework/assets/asset_helper.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "runtime/json/json.h"
#include "support/record_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

// A pad of two keys, where the layout names a third that the pad lacks, and a page.
constexpr const char* PADS = R"({"classes": {"MobileGroupDeviceListItem": {"template": "List"}, "RemoterProbe": {"children": [
    {"name": "btnPowerOff", "frames": 4, "children": [{"type": "shape", "draw": [{"fill": "#000000", "rect": [0, 0, 10, 10]}]}]},
    {"name": "btnGuide", "frames": 4, "children": [{"type": "shape", "draw": [{"fill": "#000000", "rect": [20, 0, 10, 10]}]}]}
]}}})";

// AssetHelper keeps a pointer to this fixture's library, so the destructor resets it to null; a
// destructor's body runs before the members are destroyed, so the pointer never outlives _library.
class RemoterPageTest : public RecordTest {
protected:
    RemoterPageTest() : _library(rt::AssetLibrary::fromBytes(PADS, "pads.json", &rt::AssetLibrary::builtIn())) {
        AssetHelper::useLibrary(&_library);
        LanguageManager::singleton().setDataProvider(rt::Json::object());  // names show as given
    }
    ~RemoterPageTest() override { AssetHelper::useLibrary(nullptr); }

    // The class looked up is "Remoter" plus instanceName, so Probe leads to RemoterProbe in PADS.
    static rt::Json layout() {
        return rt::Json::parse(R"({"instanceName": "Probe", "instances": {
            "btnPowerOff": {"type": "ir_code", "caption": "button_caption_remoter_tv_poweroff"},
            "btnGuide": {"type": "ir_code", "caption": "button_caption_remoter_guide"},
            "btnMissing": {"type": "ir_code", "caption": "button_caption_remoter_info"}}})");
    }
    // The pad is item 0 of the page's scroll panel, read once the sort delay has passed with 20 ms
    // to spare. The result is null both when there is no such item and when it is not a movie
    // clip.
    std::shared_ptr<rt::MovieClip> padOf(const DevicePage& page) {
        advance(ScrollPanelHelper::SORT_DELAY_MS + 20);
        return std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(page.clip(), 0));
    }

private:
    rt::AssetLibrary _library;
};

TEST_F(RemoterPageTest, ThePadFollowsItsRemoteUntilThePageIsClearedWhichCleansItsKeysUp) {
    auto remoter = receive<Remoter>(R"({"id": "tv", "accessorType": 213, "version": 1, "name": "TV", "remoterType": 0})");
    advance(50);  // the update message of its arrival
    std::vector<std::string> renames;
    auto page = RemoterPage::make(remoter, layout(), [&](const std::string& caption) { renames.push_back(caption); });
    ASSERT_TRUE(page);
    auto pad = padOf(*page);
    ASSERT_TRUE(pad);
    EXPECT_FALSE(pad->getChildByName("btnMissing"));
    int cleaned = 0;
    for (const char* key : {"btnPowerOff", "btnGuide"})
        pad->getChildByName(key)->setProperty(RemoterPage::ON_CLEAR, std::function<void()>([&] { ++cleaned; }));

    // The expected list holds Telly alone: making the page does not report the name TV, and a
    // record with another id does not reach the callback.
    receive(R"({"id": "tv", "accessorType": 213, "version": 2, "name": "Telly", "remoterType": 0})");
    receive(R"({"id": "other", "accessorType": 213, "version": 1, "name": "Other", "remoterType": 1})");
    advance(50);
    EXPECT_EQ(renames, (std::vector<std::string>{"Telly"}));

    // Clearing runs the function stored under ON_CLEAR on both keys, once per key, which gives the
    // count of 2.
    page->clear();
    EXPECT_EQ(cleaned, 2);
    receive(R"({"id": "tv", "accessorType": 213, "version": 3, "name": "Box", "remoterType": 0})");
    advance(50);
    EXPECT_EQ(renames.size(), 1u);  // no longer listening
}

TEST_F(RemoterPageTest, APadWithoutItsDrawnClassLeavesThePageEmptyButStillFollowsTheName) {
    auto remoter = receive<Remoter>(R"({"id": "tv", "accessorType": 213, "version": 1, "name": "TV", "remoterType": 0})");
    advance(50);  // the update message of its arrival
    std::vector<std::string> renames;
    rt::Json undrawn = layout();
    // RemoterUndrawn is not in PADS, so the page is still made but has no pad, and one debug line
    // names the class.
    undrawn["instanceName"] = "Undrawn";
    auto page = RemoterPage::make(remoter, undrawn, [&](const std::string& caption) { renames.push_back(caption); });
    ASSERT_TRUE(page);
    EXPECT_FALSE(padOf(*page));
    EXPECT_EQ(countDebugLines("RemoterUndrawn"), 1u);
    receive(R"({"id": "tv", "accessorType": 213, "version": 2, "name": "Telly", "remoterType": 0})");
    advance(50);
    EXPECT_EQ(renames, (std::vector<std::string>{"Telly"}));
}

}  // namespace
}  // namespace hovrel::testing
