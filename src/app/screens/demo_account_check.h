#pragma once

#include <functional>

namespace hovrel {

// The demo account's refusal, made at the moment of an action: loads the
// logged-in `Account` and runs `action` unless it is the demo account, which
// is shown "confirm_exp_forbidden" instead. When the account cannot be had,
// nothing runs: a change is never made for an account that was not checked.
// Whatever `action` needs from the screen must be taken before the call, as
// the account may come after the screen has changed.
void unlessDemoAccount(std::function<void()> action);

}  // namespace hovrel
