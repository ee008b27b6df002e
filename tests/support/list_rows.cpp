/*
 * Collects the row clips of a scroll list by asking ScrollPanelHelper for item 0, 1, 2 and so on,
 * until an index gives nothing or something other than a MovieClip.
 */
#include "support/list_rows.h"

#include "framework/ui/panel_handler.h"
#include "framework/ui/scroll/scroll_panel_helper.h"
#include "runtime/display/movie_clip.h"

namespace hovrel::testing {

std::vector<std::shared_ptr<rt::MovieClip>> listRows(const PanelHandler& screen, const char* list) {
    auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(screen.getInstanceSurface(list));
    std::vector<std::shared_ptr<rt::MovieClip>> found;
    for (int i = 0;; ++i) {
        auto item = std::dynamic_pointer_cast<rt::MovieClip>(ScrollPanelHelper::getItem(clip, i));
        // This is the loop's one exit, so a gap at index 2 ends the result after two rows.
        if (!item) return found;
        found.push_back(item);
    }
}

}  // namespace hovrel::testing
