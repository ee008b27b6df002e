#pragma once

#include "framework/ui/scroll/scroll_item_handler.h"

#include <map>
#include <string>

namespace hovrel {

// A list row that shows fixed texts: a clip of the library class, made when
// the list first needs it, whose text fields of the given names get their
// texts when it is made.
class TextItemHandler : public ScrollItemHandler {
public:
    using Texts = std::map<std::string, std::string>;

    TextItemHandler(std::string className, Texts texts, std::int64_t order);

    void onLoaded() override;

    const std::string& className() const { return _className; }
    const Texts& texts() const { return _texts; }

private:
    std::string _className;
    Texts _texts;
};

}  // namespace hovrel
