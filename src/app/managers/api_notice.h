#pragma once

#include <functional>
#include <string>

namespace hovrel {

// Shows `info` (already looked up) in a new one-button confirmation dialog.
// `cbConfirm` runs when the user taps OK; `cbClose` once the dialog has gone,
// however it was closed.
void showApiNotice(const std::string& info, std::function<void()> cbConfirm = nullptr,
                   std::function<void()> cbClose = nullptr);

}  // namespace hovrel
