#include "framework/task/unique_task.h"

#include "framework/misc/process_state.h"
#include "framework/timer/game_timer.h"
#include "framework/timer/slice_timer.h"

#include <memory>
#include <unordered_map>
#include <variant>

namespace hovrel {
namespace {
using PendingTask = std::variant<std::shared_ptr<SliceTimer>, std::shared_ptr<GameTimer>>;

std::unordered_map<TaskKey, PendingTask>& pending() {
    static std::unordered_map<TaskKey, PendingTask> instance;
    static const bool registered = [] {
        registerProcessStateReset([] { instance.clear(); });
        return true;
    }();
    (void)registered;
    return instance;
}

// Removes the key when `task` is still the one recorded under it; tells whether it was.
template <class Task>
bool takeIfCurrent(const TaskKey& key, const Task* task) {
    auto found = pending().find(key);
    if (found == pending().end()) return false;
    auto* recorded = std::get_if<std::shared_ptr<Task>>(&found->second);
    if (recorded == nullptr || recorded->get() != task) return false;
    pending().erase(found);
    return true;
}
}  // namespace

void UniqueTask::make(TaskKey uniqueId, Callback cb) {
    auto [slot, added] = pending().try_emplace(std::move(uniqueId));
    if (!added) return;
    // The entry's key lives as long as the entry, and the entry at least as
    // long as the slice is pending: the callback reads the key in place.
    const TaskKey* key = &slot->first;
    try {
        auto slice = SliceTimer::create();
        const SliceTimer* raw = slice.get();
        slice->start([key, cb = std::move(cb), raw](double) {
            if (takeIfCurrent(*key, raw) && cb) cb();
            return false;
        });
        slot->second = std::move(slice);
    } catch (...) {
        pending().erase(slot);
        throw;
    }
}

void UniqueTask::delay(const TaskKey& uniqueId, double time, Callback cb) {
    if (pending().contains(uniqueId)) return;
    auto timer = std::make_shared<GameTimer>(time, nullptr);
    GameTimer* raw = timer.get();
    timer->setCallback([uniqueId, cb = std::move(cb), raw](double) {
        if (takeIfCurrent(uniqueId, raw) && cb) cb();
        return false;
    });
    pending().emplace(uniqueId, timer);
    timer->start();
}

void UniqueTask::stop(const TaskKey& uniqueId) {
    auto found = pending().find(uniqueId);
    if (found == pending().end()) return;
    PendingTask task = std::move(found->second);
    pending().erase(found);
    std::visit([](auto& t) { t->stop(); }, task);
}

bool UniqueTask::isPending(const TaskKey& uniqueId) { return pending().contains(uniqueId); }

}  // namespace hovrel
