#pragma once

namespace hovrel {

// Gives ScreenRoutes the routes of the account screens (followed accounts,
// aliases, the password change); once, at start-up.
void installAccountsRoutes();

}  // namespace hovrel
