#pragma once

#include <functional>

namespace hovrel {

class PanelHandler;

// Attaches to `panel` a ButtonHandler on the child `instance`, captioned
// with the text of `captionKey`, whose tap runs `onTap`.
void attachCaptionedButton(PanelHandler& panel, const char* instance, const char* captionKey, std::function<void()> onTap);

}  // namespace hovrel
