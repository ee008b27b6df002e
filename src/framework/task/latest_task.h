#pragma once

#include "framework/task/task_key.h"

#include <cstdint>
#include <utility>

namespace hovrel {

// A versioned token of a key: callbacks made with it do nothing once a newer
// token of the key was acquired, or the key was forgotten.
struct LatestToken {
    TaskKey uniqueId;
    std::uint64_t version = 0;
    // Which life of the key's entry the token belongs to, so that a token made
    // before the key was forgotten never matches a later entry.
    std::uint64_t generation = 0;
};

class LatestTask {
public:
    static constexpr double DEFAULT_DECAY = 300000;

    static LatestToken acquire(const TaskKey& uniqueId, double decay = DEFAULT_DECAY);

    // A wrapper that passes its arguments on to f only while `token` is its
    // key's latest; each such call keeps the key alive for another decay.
    template <class F>
    static auto make(LatestToken token, F f) {
        return [token = std::move(token), f = std::move(f)](auto&&... args) mutable {
            if (!touchIfLatest(token)) return;
            f(std::forward<decltype(args)>(args)...);
        };
    }

    static bool isLatest(const LatestToken& token);

private:
    static bool touchIfLatest(const LatestToken& token);
};

// Calls func with arg at once; screens use it to give each loop pass its own
// copy of the loop value.
class DeliveryTask {
public:
    template <class Arg, class F>
    static void make(Arg arg, F func) {
        func(std::move(arg));
    }
};

}  // namespace hovrel
