/*
 * Tracks one login attempt from its opening to its answer or loss.
 */
#include "app/managers/api_login_attempt.h"

namespace hovrel {

void ApiLoginAttempt::open(LostCallback cbLost) {
    _open = true;
    _loginSeq.reset();
    _cbLost = std::move(cbLost);
}

void ApiLoginAttempt::clear() {
    _open = false;
    _loginSeq.reset();
    _cbLost = nullptr;
}

void ApiLoginAttempt::loginSent(std::int32_t seq) {
    if (_open) _loginSeq = seq;
}

void ApiLoginAttempt::answered(std::int32_t seq) {
    // Before loginSent() the optional is empty and equals no number, so other answers leave the
    // attempt open.
    if (_open && _loginSeq == seq) clear();
}

std::optional<ApiLoginAttempt::Lost> ApiLoginAttempt::lose() {
    if (!_open) return std::nullopt;
    // Taken before clear(), which drops both values.
    Lost lost{_loginSeq, std::move(_cbLost)};
    clear();
    return lost;
}

}  // namespace hovrel
