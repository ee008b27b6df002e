#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace hovrel {

// The login attempt that a `start` opens: it lasts until the answer to its
// login request arrives, whatever that answer says. A link that fails or is
// lost while the attempt is open ends it, so that the login screen is not
// left waiting for an answer that cannot come.
class ApiLoginAttempt {
public:
    using LostCallback = std::function<void()>;

    // Opens a new attempt in place of any earlier one.
    void open(LostCallback cbLost);
    // Forgets the attempt without telling anyone.
    void clear();
    bool isOpen() const { return _open; }
    // The open attempt sent its login request as `seq`.
    void loginSent(std::int32_t seq);
    // An answer to `seq` arrived; ends the attempt when it answers the login.
    void answered(std::int32_t seq);

    struct Lost {
        std::optional<std::int32_t> loginSeq;
        LostCallback cbLost;
    };
    // Ends the open attempt for a lost link; gives what it left waiting, or
    // nothing when no attempt was open.
    std::optional<Lost> lose();

private:
    bool _open = false;
    std::optional<std::int32_t> _loginSeq;
    LostCallback _cbLost;
};

}  // namespace hovrel
