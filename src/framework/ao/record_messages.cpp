/*
 * Collects record messages and publishes them later from one timer callback. A request sets the
 * kind's bit on the record and appends an entry that shares ownership of the record, so a queued
 * record stays alive until its turn. The timer callback drains the queue from the front, and the
 * process state reset discards what is left. Bit and entry must change together, because the bit
 * alone decides whether a request is queued.
 */
#include "framework/ao/record_messages.h"

#include "framework/ao/accessor_object.h"
#include "framework/misc/process_state.h"
#include "framework/subscribe/publisher.h"
#include "framework/timer/slice_timer.h"

#include <deque>
#include <memory>
#include <utility>

namespace hovrel {
namespace {
using Kind = RecordMessages::Kind;

std::uint8_t bitOf(Kind kind) { return static_cast<std::uint8_t>(kind); }

const char* nameOf(Kind kind) {
    switch (kind) {
        case Kind::Create: return AccessorObject::EVENT_TYPE_OBJECT_CREATE;
        case Kind::Dirty: return AccessorObject::EVENT_TYPE_OBJECT_DIRTY;
        case Kind::Update: break;
    }
    return AccessorObject::EVENT_TYPE_OBJECT_UPDATE;
}
}  // namespace

struct RecordMessages::Queue {
    struct Waiting {
        AccessorObjectPtr record;
        Kind kind;
    };
    std::deque<Waiting> waiting;
    std::shared_ptr<SliceTimer> timer;
    bool publishing = false;
};

RecordMessages::Queue& RecordMessages::queue() {
    static Queue instance;
    static const bool registered = [] {
        registerProcessStateReset(&RecordMessages::forgetWaiting);
        return true;
    }();
    (void)registered;
    return instance;
}

void RecordMessages::later(AccessorObject& record, Kind kind) {
    // Each kind is its own bit: with Create (1) and Update (4) waiting the mask is 5, so a second
    // Update is dropped while Dirty (2) still queues and makes it 7.
    if ((record._waitingMessages & bitOf(kind)) != 0) return;
    Queue& q = queue();
    q.waiting.push_back(Queue::Waiting{record.shared_from_this(), kind});
    record._waitingMessages |= bitOf(kind);
    // While the queue is being published, the loop there takes this one too.
    if (q.publishing) return;
    if (!q.timer) q.timer = SliceTimer::create(&RecordMessages::publishWaiting);
    q.timer->start();
}

std::size_t RecordMessages::waitingCount() { return queue().waiting.size(); }

bool RecordMessages::publishWaiting(double /*tick*/) {
    Queue& q = queue();
    q.publishing = true;
    try {
        while (!q.waiting.empty()) {
            Queue::Waiting next = std::move(q.waiting.front());
            q.waiting.pop_front();
            // Cleared before publishing, so that a listener that asks for this kind again gets a
            // new entry instead of being ignored.
            next.record->_waitingMessages &= static_cast<std::uint8_t>(~bitOf(next.kind));
            Publisher::publish(GameMessage(nameOf(next.kind), std::move(next.record)));
        }
    } catch (...) {
        // What is left goes out on the next pass.
        q.publishing = false;
        // The entry whose publishing threw has already been popped, so it is not sent again.
        if (q.timer) q.timer->start();
        throw;
    }
    q.publishing = false;
    return false;
}

void RecordMessages::forgetWaiting() {
    Queue& q = queue();
    // The records may outlive the reset: none may stay marked as waiting.
    for (const Queue::Waiting& entry : q.waiting) entry.record->_waitingMessages = 0;
    if (q.timer) q.timer->stop();
    q.waiting.clear();
    q.timer.reset();
    q.publishing = false;
}

}  // namespace hovrel
