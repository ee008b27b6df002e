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

void UniqueTask::make(const TaskKey& uniqueId, Callback cb) {
    if (pending().contains(uniqueId)) return;
    auto slice = SliceTimer::create();
    std::weak_ptr<SliceTimer> weak = slice;
    slice->start([uniqueId, cb = std::move(cb), weak](double) {
        auto self = weak.lock();
        if (takeIfCurrent(uniqueId, self.get()) && cb) cb();
        return false;
    });
    pending().emplace(uniqueId, slice);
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
