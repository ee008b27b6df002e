#pragma once

#include <functional>

namespace hovrel {

// Runs `action` for any account but the demo account. It loads the Account of
// the stored login name (at once when cached, else when the server answers):
// the demo account gets the one-button dialog "confirm_exp_forbidden", and
// when the record cannot be had nothing happens at all, so that a refusal
// never turns into a request.
void unlessDemoAccount(std::function<void()> action);

}  // namespace hovrel
