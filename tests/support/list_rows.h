#pragma once

#include <memory>
#include <vector>

namespace rt {
class MovieClip;
}

namespace hovrel {
class PanelHandler;
}

namespace hovrel::testing {

// The row clips of the scroll list `list` of `screen`, in their laid-out
// order (empty when the screen has no such list).
std::vector<std::shared_ptr<rt::MovieClip>> listRows(const PanelHandler& screen, const char* list);

}  // namespace hovrel::testing
