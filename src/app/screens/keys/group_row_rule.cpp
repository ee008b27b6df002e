#include "app/screens/keys/group_row_rule.h"

namespace hovrel {

GroupRowLook groupRowLook(GroupRule rule, std::optional<int> entry) {
    if (!entry) return {};
    if (*entry == 1) return {true, rule == GroupRule::Area};
    return {false, true};
}

std::optional<int> tapGroupRow(GroupRule rule, bool onButton, GroupRowLook before) {
    if (onButton) {
        if (!before.on) return 1;
        // Under the area-key rule a second ON keeps OFF: switched off only.
        if (rule == GroupRule::Area && before.off) return 0;
        return std::nullopt;
    }
    if (before.off) return std::nullopt;
    return 0;
}

}  // namespace hovrel
