/*
 * Hands out versioned tokens per key and tells whether a token is still the newest. Acquiring
 * finds or creates the key's entry, raises its version and restarts its decay timer, while checks
 * compare a token with that entry. If the timer runs out first, the entry is erased and its tokens
 * stop matching.
 */
#include "framework/task/latest_task.h"

#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"

#include <map>
#include <memory>

namespace hovrel {
namespace {
struct Entry {
    std::uint64_t version = 0;
    std::uint64_t generation = 0;
    std::shared_ptr<GameTimer> decay;
};

struct LatestTable {
    std::map<TaskKey, Entry> entries;
    std::uint64_t generations = 0;
};

LatestTable& latestTable() {
    static LatestTable instance;
    static const bool registered = [] {
        // The generation counter is left running, so a token from before a reset cannot match an
        // entry created after it.
        registerProcessStateReset([] { instance.entries.clear(); });
        return true;
    }();
    (void)registered;
    return instance;
}

const Entry* latestEntry(const LatestToken& token) {
    auto found = latestTable().entries.find(token.uniqueId);
    if (found == latestTable().entries.end()) return nullptr;
    const Entry& entry = found->second;
    if (entry.version != token.version || entry.generation != token.generation) return nullptr;
    return &entry;
}
}  // namespace

LatestToken LatestTask::acquire(const TaskKey& uniqueId, double decay) {
    auto& t = latestTable();
    auto found = t.entries.find(uniqueId);
    if (found == t.entries.end()) {
        Entry entry;
        entry.generation = ++t.generations;
        const std::uint64_t generation = entry.generation;
        entry.decay = std::make_shared<GameTimer>(decay, [uniqueId, generation](double) {
            auto& entries = latestTable().entries;
            auto current = entries.find(uniqueId);
            // Erasing destroys the timer that is running this callback; GameTimer allows that by
            // calling a copy and checking that it still exists.
            if (current != entries.end() && current->second.generation == generation) entries.erase(current);
            return false;
        });
        found = t.entries.emplace(uniqueId, std::move(entry)).first;
    }
    Entry& entry = found->second;
    // A first acquire gives version 1 and a second gives 2, which makes the first token stale.
    ++entry.version;
    entry.decay->start(0, decay);
    return LatestToken{uniqueId, entry.version, entry.generation};
}

bool LatestTask::isLatest(const LatestToken& token) { return latestEntry(token) != nullptr; }

bool LatestTask::touchIfLatest(const LatestToken& token) {
    const Entry* entry = latestEntry(token);
    if (entry == nullptr) return false;
    entry->decay->start();
    return true;
}

}  // namespace hovrel
