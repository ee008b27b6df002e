#pragma once

#include "runtime/tween/easing.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class DisplayObject;
class Timer;

enum class TweenProperty { Alpha, X, Y, ScaleX, ScaleY };

struct TweenTarget {
    TweenProperty property;
    double to;
};

// Animates properties of a node from their values at the start to the given
// ones over a duration, driven by the frames of the loop (a repeating timer of
// FRAME_MS that runs only while the tween runs).
//
// A tween started on a property of a node takes that property over from the
// tween running on it: the older tween stops moving it, and when it is left
// with nothing to move it is dropped and its completion never runs. The node
// keeps its running tweens alive; a tween holds its node weakly, so completion
// callbacks that hold what owns the node should capture it weakly too.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr double FRAME_MS = 16;

    static std::shared_ptr<Tween> to(const std::shared_ptr<DisplayObject>& node, std::vector<TweenTarget> targets,
                                     double durationMs, Easing easing, std::function<void()> onComplete = nullptr);

    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Stops where it is; the completion never runs.
    void cancel();
    bool running() const { return _running; }
    bool moves(TweenProperty property) const;
    // How many tweens run now, in the whole process: none means nothing moves.
    static std::size_t runningCount();

private:
    struct Channel {
        TweenProperty property;
        double from;
        double to;
    };

    Tween(std::weak_ptr<DisplayObject> node, double durationMs, Easing easing, std::function<void()> onComplete);
    void takeOver(TweenProperty property);
    void onFrame();
    void finish(bool completed);
    void setRunning(bool running);

    std::weak_ptr<DisplayObject> _node;
    std::vector<Channel> _channels;
    double _durationMs;
    Easing _easing;
    std::function<void()> _onComplete;
    std::int64_t _startMs = 0;
    std::unique_ptr<Timer> _timer;
    bool _running = false;
};

}  // namespace rt
