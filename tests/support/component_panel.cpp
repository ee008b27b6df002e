/*
 * Supplies a panel test with a small package, written as JSON, that holds buttons, state buttons
 * and text fields. The constructor passes the package to the base fixture, and clipOf() then
 * fetches a part of the panel by its instance name.
 */
#include "support/component_panel.h"

#include "runtime/display/movie_clip.h"

#include <stdexcept>

namespace hovrel::testing {
namespace {

// Tests find the parts by these names. The rb buttons are 180 wide and 210 apart, which leaves
// gaps of 30, so a tap on one cannot land on its neighbour.
const char* const PACKAGE = R"({"classes": {"PanelComponents": {"template": "Panel", "params": {"title": "Components"}, "children": [
  {"template": "Button", "name": "btnOne", "x": -300, "y": -320, "params": {"caption": "drawn"}},
  {"template": "StateButton", "name": "btnTwo", "x": 20, "y": -320},
  {"name": "btnBare", "frames": 2, "x": -300, "y": -200,
   "children": [{"type": "shape", "draw": [{"fill": "@color.secondary", "rect": [0, 0, 260, 88]}]}]},
  {"template": "StateButton", "name": "rbA", "x": -300, "y": -80, "params": {"width": 180, "caption": "A"}},
  {"template": "StateButton", "name": "rbB", "x": -90, "y": -80, "params": {"width": 180, "caption": "B"}},
  {"template": "StateButton", "name": "rbC", "x": 120, "y": -80, "params": {"width": 180, "caption": "C"}},
  {"type": "text", "name": "tfName", "x": -300, "y": 60, "width": 400, "height": 60, "input": true, "text": "drawn name"},
  {"type": "text", "name": "tfInfo", "x": -300, "y": 160, "width": 400, "height": 60, "text": "drawn info"}
]}}})";

}  // namespace

ComponentPanelTest::ComponentPanelTest() : PanelTest(PACKAGE) {}

std::shared_ptr<rt::MovieClip> ComponentPanelTest::clipOf(const std::string& name) const {
    // The cast gives null for an unknown name and for a part that is no clip, so both end in the
    // exception below.
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(panel->getInstanceSurface(name));
    if (!clip) throw std::logic_error("the panel has no clip " + name);
    return clip;
}

}  // namespace hovrel::testing
