/*
 * Moves properties of a node over time from timer ticks. Tween::to frees the wanted properties
 * from older tweens, records their current values as the start and hands the tween to its node,
 * which holds it while it runs. Each tick computes the values from the elapsed time. Completion,
 * cancel, takeover and loss of the node all go through finish, which stops the timer and has the
 * node release the tween.
 */
#include "runtime/tween/tween.h"

#include "runtime/display/display_object.h"
#include "runtime/loop.h"

#include <algorithm>

namespace rt {
namespace {

double valueOf(const DisplayObject& node, TweenProperty property) {
    switch (property) {
        case TweenProperty::Alpha: return node.alpha();
        case TweenProperty::X: return node.x();
        case TweenProperty::Y: return node.y();
        case TweenProperty::ScaleX: return node.scaleX();
        case TweenProperty::ScaleY: return node.scaleY();
    }
    return 0;
}

void apply(DisplayObject& node, TweenProperty property, double value) {
    switch (property) {
        case TweenProperty::Alpha: node.setAlpha(value); break;
        case TweenProperty::X: node.setX(value); break;
        case TweenProperty::Y: node.setY(value); break;
        case TweenProperty::ScaleX: node.setScaleX(value); break;
        case TweenProperty::ScaleY: node.setScaleY(value); break;
    }
}

std::size_t& runningTweens() {
    static std::size_t count = 0;
    return count;
}

}  // namespace

std::size_t Tween::runningCount() { return runningTweens(); }

void Tween::setRunning(bool running) {
    // Guards the shared count: finish and the destructor both report the end, and only the first
    // may lower it.
    if (running == _running) return;
    _running = running;
    if (running) {
        ++runningTweens();
    } else {
        --runningTweens();
    }
}

Tween::Tween(std::weak_ptr<DisplayObject> node, double durationMs, Easing easing, std::function<void()> onComplete)
    : _node(std::move(node)), _durationMs(std::max(0.0, durationMs)), _easing(easing), _onComplete(std::move(onComplete)) {}

Tween::~Tween() {
    if (_timer) _timer->stop();
    setRunning(false);
}

std::shared_ptr<Tween> Tween::to(const std::shared_ptr<DisplayObject>& node, std::vector<TweenTarget> targets,
                                 double durationMs, Easing easing, std::function<void()> onComplete) {
    std::shared_ptr<Tween> tween(new Tween(node, durationMs, easing, std::move(onComplete)));
    // Without a node the tween never starts, and its completion never runs.
    if (!node) return tween;
    for (const auto& target : targets) {
        // A copy: taking a property over may drop a tween from the node's list.
        for (const auto& running : std::vector<std::shared_ptr<Tween>>(node->tweens())) running->takeOver(target.property);
        // A property listed twice keeps only its last target.
        std::erase_if(tween->_channels, [&](const Channel& c) { return c.property == target.property; });
        tween->_channels.push_back({target.property, valueOf(*node, target.property), target.to});
    }
    Loop& loop = Loop::current();
    tween->_startMs = loop.nowMs();
    tween->_timer = loop.createTimer();
    tween->_timer->setDelay(FRAME_MS);
    // The tween owns the timer and the timer its callback, so a shared pointer here would form a
    // cycle that keeps the tween alive.
    std::weak_ptr<Tween> weak = tween;
    tween->_timer->setCallback([weak] {
        if (auto self = weak.lock()) self->onFrame();
    });
    tween->setRunning(true);
    node->keepTween(tween);
    tween->_timer->start();
    return tween;
}

bool Tween::moves(TweenProperty property) const {
    return _running && std::any_of(_channels.begin(), _channels.end(), [&](const Channel& c) { return c.property == property; });
}

void Tween::takeOver(TweenProperty property) {
    if (!_running) return;
    std::erase_if(_channels, [&](const Channel& c) { return c.property == property; });
    if (_channels.empty()) finish(false);
}

void Tween::cancel() {
    if (_running) finish(false);
}

void Tween::onFrame() {
    auto node = _node.lock();
    if (!node) {
        finish(false);
        return;
    }
    const double elapsed = double(Loop::current().nowMs() - _startMs);
    // Progress follows the clock and not a count of ticks, so late ticks do not lengthen the
    // tween: 150 ms into 200 gives 0.75.
    const double progress = _durationMs <= 0 ? 1 : std::min(1.0, elapsed / _durationMs);
    const double eased = progress >= 1 ? 1 : ease(_easing, progress);
    for (const auto& channel : _channels) apply(*node, channel.property, channel.from + (channel.to - channel.from) * eased);
    if (progress >= 1) finish(true);
}

void Tween::finish(bool completed) {
    // The node may hold the last other reference, so this one keeps the tween alive until finish
    // returns.
    auto keepAlive = shared_from_this();
    setRunning(false);
    if (_timer) _timer->stop();
    // Moved out here and run last, so that the tween is already stopped and released when the
    // callback starts another one on the same node.
    auto onComplete = std::move(_onComplete);
    _onComplete = nullptr;
    if (auto node = _node.lock()) node->releaseTween(this);
    if (completed && onComplete) onComplete();
}

}  // namespace rt
