#pragma once

#include <optional>
#include <string>

namespace hovrel {

// The slave relay that the association screens send for their master. It is
// unread until the master's record of the current drawing has arrived; then it
// holds the master's stored association until the user chooses a relay of the
// list or clears the choice. "Cleared" (sent as null) is kept apart from
// "unread" (nothing may be sent).
class SlaveChoice {
public:
    // A new drawing: nothing read yet.
    void reset() {
        _read = false;
        _slave.reset();
    }
    // The master's record arrived with its stored association (sent unchanged,
    // also when it is "" or "unknown").
    void read(const std::string& stored) {
        _read = true;
        _slave = stored;
    }
    // A tap on the row of `relayId`: chooses it, or clears the choice when it
    // was the chosen one. Ignored before the master was read.
    void tap(const std::string& relayId) {
        if (!_read) return;
        if (_slave == relayId)
            _slave.reset();
        else
            _slave = relayId;
    }

    bool ready() const { return _read; }
    bool chosen(const std::string& relayId) const { return _read && _slave == relayId; }
    // What OK sends; none is null (the choice was cleared). Only when ready().
    const std::optional<std::string>& slave() const { return _slave; }

private:
    bool _read = false;
    std::optional<std::string> _slave;
};

}  // namespace hovrel
