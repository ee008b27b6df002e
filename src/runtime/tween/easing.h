#pragma once

namespace rt {

enum class Easing {
    Linear,
    // Back easing overshoots by BACK_OVERSHOOT: in, it first moves backwards;
    // out, it passes the end and comes back.
    BackIn,
    BackOut,
    QuintOut,
};

constexpr double BACK_OVERSHOOT = 1.70158;

// The eased progress for a linear progress t in 0..1 (0 at 0 and 1 at 1).
double ease(Easing easing, double t);

}  // namespace rt
