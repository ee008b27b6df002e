#pragma once

#include <cstddef>
#include <cstdint>

namespace hovrel {

class AccessorObject;

// The record messages waiting for the next slice pass, published there in the
// order they were asked for. A record has at most one message of each kind
// waiting, however often it is asked for meanwhile. One slice timer publishes
// them all; a message asked for while they are being published goes out in
// the same pass, after the others.
class RecordMessages {
public:
    enum class Kind : std::uint8_t { Create = 1, Dirty = 2, Update = 4 };

    // Queues the message of `kind` for `record` (a shared object) unless one
    // is waiting already.
    static void later(AccessorObject& record, Kind kind);
    // The messages waiting, for tests and diagnostics.
    static std::size_t waitingCount();

private:
    struct Queue;
    static Queue& queue();
    static bool publishWaiting(double tick);
    static void forgetWaiting();
};

}  // namespace hovrel
