#include "framework/task/unique_task.h"

#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"
#include "framework/timer/slice_timer.h"

#include <memory>
#include <unordered_map>
#include <variant>

namespace hovrel {
namespace {
struct PendingTask {
    std::variant<std::shared_ptr<SliceTimer>, std::shared_ptr<GameTimer>> timer;
    UniqueTask::Callback cb;
};

using PendingTable = std::unordered_map<TaskKey, PendingTask>;

void stopTimer(PendingTask& task) {
    std::visit([](auto& timer) { timer->stop(); }, task.timer);
}

PendingTable& pending() {
    static PendingTable instance;
    static const bool registered = [] {
        // The timers stop before their entries go: their callbacks read the keys.
        registerProcessStateReset([] {
            for (auto& [key, task] : instance) stopTimer(task);
            instance.clear();
        });
        return true;
    }();
    (void)registered;
    return instance;
}

// Removes the key when `timer` is still the one recorded under it, and gives
// its callback; gives an empty callback when it is not.
template <class Timer>
UniqueTask::Callback takeIfCurrent(const TaskKey& key, const Timer* timer) {
    auto found = pending().find(key);
    if (found == pending().end()) return nullptr;
    const auto* recorded = std::get_if<std::shared_ptr<Timer>>(&found->second.timer);
    if (recorded == nullptr || recorded->get() != timer) return nullptr;
    UniqueTask::Callback cb = std::move(found->second.cb);
    pending().erase(found);
    return cb;
}

// Adds an entry for the key with its callback and the timer that `arm` makes
// for it, unless a task is pending under the key. The entry's key lives as
// long as the entry, and the entry at least as long as its timer is pending:
// the timer's callback, which `arm` gets the key for, reads the key in place
// and stays small.
template <class Arm>
void addUnlessPending(TaskKey uniqueId, UniqueTask::Callback cb, Arm arm) {
    auto [slot, added] = pending().try_emplace(std::move(uniqueId));
    if (!added) return;
    try {
        slot->second.cb = std::move(cb);
        slot->second.timer = arm(&slot->first);
    } catch (...) {
        pending().erase(slot);
        throw;
    }
}
}  // namespace

void UniqueTask::make(TaskKey uniqueId, Callback cb) {
    addUnlessPending(std::move(uniqueId), std::move(cb), [](const TaskKey* key) {
        auto slice = SliceTimer::create();
        const SliceTimer* raw = slice.get();
        slice->start([key, raw](double) {
            if (const Callback cb = takeIfCurrent(*key, raw)) cb();
            return false;
        });
        return slice;
    });
}

void UniqueTask::delay(TaskKey uniqueId, double time, Callback cb) {
    addUnlessPending(std::move(uniqueId), std::move(cb), [time](const TaskKey* key) {
        auto timer = std::make_shared<GameTimer>(time, nullptr);
        const GameTimer* raw = timer.get();
        timer->setCallback([key, raw](double) {
            if (const Callback cb = takeIfCurrent(*key, raw)) cb();
            return false;
        });
        timer->start();
        return timer;
    });
}

void UniqueTask::stop(const TaskKey& uniqueId) {
    auto found = pending().find(uniqueId);
    if (found == pending().end()) return;
    PendingTask task = std::move(found->second);
    pending().erase(found);
    stopTimer(task);
}

bool UniqueTask::isPending(const TaskKey& uniqueId) { return pending().contains(uniqueId); }

}  // namespace hovrel
