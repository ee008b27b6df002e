#pragma once

#include "framework/ui/scroll/scroll_handler.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace hovrel {

class SystemSettingAutoLoginItemHandler;
class SystemSettingTimezoneItemHandler;

// The menu list of the system settings screen (the panel's child `list`),
// sorted on the rows' order values as numbers. Its rows are built for one
// account: the first showing builds them, and a later showing builds them
// again only when the login name or the account type differs from those they
// were built for. Every showing reads the automatic-login row from the stored
// settings and the zone row from the current gateway.
class SystemSettingScrollHandler : public ScrollHandler {
public:
    static constexpr const char* INSTANCE = "list";
    // The account type of a menu built without the account record.
    static constexpr int UNKNOWN_ACCOUNT_TYPE = -1;
    using Guard = std::function<bool()>;

    // `open` tells the rows whether the screen is still open.
    explicit SystemSettingScrollHandler(Guard open);
    ~SystemSettingScrollHandler() override;

    void showFor(const std::string& loginName, int accountType);

private:
    void build(int accountType);

    Guard _open;
    std::optional<std::pair<std::string, int>> _builtFor;
    std::shared_ptr<SystemSettingAutoLoginItemHandler> _autoLogin;
    std::shared_ptr<SystemSettingTimezoneItemHandler> _timezone;
};

}  // namespace hovrel
