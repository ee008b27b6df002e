/*
 * Checks that the built-in asset library has the clips, children and frame counts that the remote
 * control code looks up by name. The first test walks the remoters of the built-in configuration,
 * so a layout or key added there is covered without a change here; the second works from fixed
 * lists of dialogs and list items. Failure messages carry the name of the child or clip. A failed
 * ASSERT inside a helper ends that helper only, and the test goes on with the next key.
 */
#include "app/managers/configure_document.h"
#include "runtime/assets/asset_library.h"
#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "support/process_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {
namespace {

using RemoteAssetsTest = ProcessTest;

std::shared_ptr<rt::MovieClip> make(const std::string& className) { return rt::AssetLibrary::builtIn().createClip(className); }

std::shared_ptr<rt::MovieClip> clipIn(const rt::MovieClip& clip, const std::string& name) {
    // Gives null both for a missing child and for one that is not a MovieClip, so callers need a
    // single check.
    return std::dynamic_pointer_cast<rt::MovieClip>(clip.getChildByName(name));
}

void expectList(const rt::MovieClip& clip, const std::string& name) {
    auto list = clipIn(clip, name);
    ASSERT_NE(list, nullptr) << name;
    EXPECT_NE(list->getChildByName("container"), nullptr) << name;
    EXPECT_NE(list->getChildByName("maskContainer"), nullptr) << name;
}

// A drawn button of `states` states whose caption field, when it has one, is
// there in every state.
void expectButton(const rt::MovieClip& pad, const std::string& name, int states, bool caption) {
    auto button = clipIn(pad, name);
    ASSERT_NE(button, nullptr) << name;
    // A state takes two frames, so state s begins at frame 2 * s + 1: two states make 4 frames,
    // and the loop below stops at frames 1 and 3.
    EXPECT_EQ(button->totalFrames(), 2 * states) << name;
    EXPECT_GE(button->height(), 64) << name;
    for (int state = 0; state < states; ++state) {
        button->gotoAndStop(2 * state + 1);
        // This works in both directions: with caption false, a tfCaption found in any state is a
        // failure.
        EXPECT_EQ(button->getChildByName("tfCaption") != nullptr, caption) << name << " state " << state;
    }
}

TEST_F(RemoteAssetsTest, EachPadHasADrawnKeyOfItsKindForEveryKeyOfItsLayout) {
    const auto configuration = builtInConfiguration();
    for (const auto& layout : configuration["remoters"]) {
        // The pad's class name is put together here just as RemoteTest::openPad does it, so both
        // look up the same clip.
        const std::string className = "Remoter" + layout["instanceName"].get<std::string>();
        SCOPED_TRACE(className);
        auto pad = make(className);
        ASSERT_NE(pad, nullptr);
        for (const auto& [name, entry] : layout["instances"].items()) {
            const std::string type = entry["type"].get<std::string>();
            // A favourites entry is a scroll list and not a key, so it has no button states to
            // check.
            if (type == "ir_favorite") {
                expectList(*pad, name);
            } else if (type == "ir_custom_air") {
                expectButton(*pad, name, 2, false);
                auto key = clipIn(*pad, name);
                // expectButton leaves the key at frame 3, the start of its second state, so it
                // goes back to the first state before its children are read.
                key->gotoAndStop(1);  // a key with a preset shows its wind
                EXPECT_EQ(clipIn(*key, "mode")->totalFrames(), 5) << name;
                EXPECT_EQ(clipIn(*key, "wind")->totalFrames(), 4) << name;
                EXPECT_NE(key->getChildByName("tfTemp"), nullptr) << name;
            } else {
                // The four direction keys are recognised by their names and must have no caption;
                // the other keys in this branch must have one.
                const bool arrow = name == "btnUp" || name == "btnDown" || name == "btnLeft" || name == "btnRight";
                expectButton(*pad, name, 2, !arrow);
            }
        }
        // Keys do not overlap: every key's box is apart from the others'.
        std::vector<rt::Rect> boxes;
        // Bounds are taken in the pad's coordinates, so that boxes of different children can be
        // compared. Lists take part as well as keys.
        for (const auto& [name, entry] : layout["instances"].items()) boxes.push_back(pad->getChildByName(name)->getBounds(pad.get()));
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const auto& a = boxes[i];
                const auto& b = boxes[j];
                // One box has to end at or before the start of the other on at least one axis.
                // Touching edges pass: a box at x 0 with width 64 and one at x 64 give 64 <= 64.
                const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
                EXPECT_TRUE(apart) << i << " " << j;
            }
        // openPad places the pad at x -320, so a width of 640 reaches just as far to the right of
        // the panel's origin.
        EXPECT_LE(pad->width(), 640);
    }
}

TEST_F(RemoteAssetsTest, TheDialogsAndItemsHaveTheChildrenTheirCodeReads) {
    struct Expected {
        const char* className;
        std::vector<std::string> children;
    };
    const std::vector<Expected> expected = {
        {"PanelIrWait", {"tfTitle", "tfInfo", "btnHelp", "btnReturn", "irList"}},
        {"PanelIrLearn", {"tfTitle", "tfInfo", "btnHelp", "btnReturn"}},
        {"PanelRemoterAdd", {"tfInfoName", "tfInfoType", "tfName", "typeList", "btnReturn", "btnConfirm"}},
        {"PanelRemoterAddFavorite", {"tfInfoName", "tfInfoChannel", "tfName", "tfChannel", "btnReturn", "btnConfirm"}},
        {"PanelRemoterAirConfigure", {"tfTitle", "tfInfoMode", "tfInfoWind", "tfInfoTemp", "btnMode0", "btnMode1", "btnMode2",
                                      "btnMode3", "btnWind0", "btnWind1", "btnWind2", "btnWind3", "tfTemp", "btnConfirm",
                                      "btnReturn", "btnHelp"}},
        {"IRItem", {"tfCaption"}},
        {"RemoterTypeItem", {"tfCaption"}},
        {"TVFavoriteItem", {"tfCaption"}},
        {"TVAddFavoriteItem", {"tfCaption"}},
    };
    for (const auto& [className, children] : expected) {
        auto clip = make(className);
        ASSERT_TRUE(clip) << className;
        // A missing child does not stop the loop, so one run lists them all, while a missing clip
        // ends the test at once.
        for (const auto& child : children) EXPECT_TRUE(clip->getChildByName(child)) << className << "." << child;
    }
    // Each entry is a class and a child, split at the first dot: "PanelRemoterAdd.tfName" gives
    // PanelRemoterAdd and tfName. The user types into these fields, so it is not enough that they
    // exist; they must be of the input type.
    for (const char* input : {"PanelRemoterAdd.tfName", "PanelRemoterAddFavorite.tfName", "PanelRemoterAddFavorite.tfChannel",
                              "PanelRemoterAirConfigure.tfTemp"}) {
        const std::string path = input;
        auto clip = make(path.substr(0, path.find('.')));
        auto field = std::dynamic_pointer_cast<rt::TextField>(clip->getChildByName(path.substr(path.find('.') + 1)));
        ASSERT_NE(field, nullptr) << input;
        EXPECT_EQ(field->type(), rt::TextFieldType::Input) << input;
    }
    // Four frames are two states of two frames each, the same count that expectButton uses.
    for (const char* twoState : {"RemoterTypeItem", "TVFavoriteItem"}) EXPECT_EQ(make(twoState)->totalFrames(), 4) << twoState;
    auto air = make("PanelRemoterAirConfigure");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(clipIn(*air, "btnMode" + std::to_string(i))->totalFrames(), 4);
    // The table above only asks that these two lists exist; here their inner containers are
    // checked too.
    expectList(*make("PanelIrWait"), "irList");
    expectList(*make("PanelRemoterAdd"), "typeList");
}

}  // namespace
}  // namespace hovrel::testing
