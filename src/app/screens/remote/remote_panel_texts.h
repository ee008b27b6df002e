#pragma once

#include <string>

namespace hovrel {

class PanelHandler;

// Writes the translation of language key `key` into the text field `name`
// of the panel's clip, when it has one.
void setPanelText(const PanelHandler& panel, const char* name, const std::string& key);

}  // namespace hovrel
